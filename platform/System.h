#pragma once
#include <cstdint>
#include <functional>

// Small system services. Each can be replaced by tests so that the card table runs
// headless with a controlled clock.
namespace sys {

// Ticks of 1/60 second since the program started.
uint64_t Ticks();
// Blocks for about the given number of milliseconds (the animation loop's frame wait).
void SleepMs(int ms);
void Beep();
bool MouseButtonDown();
// The user's double-click time in ticks.
int DoubleClickTicks();

struct Hooks {
  std::function<uint64_t()> ticks;
  std::function<void(int)> sleepMs;
  std::function<void()> beep;
  std::function<bool()> mouseButtonDown;
  std::function<int()> doubleClickTicks;
};
// Installs replacements; empty members keep the real service.
void SetHooks(const Hooks& hooks);
void ResetHooks();

}  // namespace sys
