#pragma once
#include <cstdint>
#include <functional>

// Small system services. Each can be replaced by tests so that the card table runs
// headless with a controlled clock.
namespace sys {

// Ticks of 1/60 second since the program started.
uint64_t Ticks();
// Blocks for about the given number of milliseconds.
void SleepMs(int ms);
// Blocks until Ticks() has passed the given tick, and no longer; at once when it has
// already. An animation's wait for its next frame, which is due when the tick its last
// frame showed ends, however much of it is left (none, when drawing that frame took it).
void SleepUntilAfterTick(uint64_t tick);
// Lets the framework handle what waits, except the player's input: paints, window-system
// events and timers (the game clock). Animation frames and long loops call it so that
// the window stays alive while mouse, keys and menu commands wait for the move to end.
void YieldToEvents();
// Whether a YieldToEvents is handling events now: whatever runs then came from the
// framework in the middle of a move.
bool IsYielding();
void Beep();
bool MouseButtonDown();
// The user's double-click time in ticks.
int DoubleClickTicks();

struct Hooks {
  std::function<uint64_t()> ticks;
  std::function<void(int)> sleepMs;
  // The clock the ticks count (microseconds since the start) and a sleep on it: a test
  // that fakes these runs the real ticks and frame waits on time of its own.
  std::function<int64_t()> clockUs;
  std::function<void(int64_t)> sleepUs;
  std::function<void()> yieldToEvents;
  std::function<void()> beep;
  std::function<bool()> mouseButtonDown;
  std::function<int()> doubleClickTicks;
};
// Installs replacements; empty members keep the real service.
void SetHooks(const Hooks& hooks);
void ResetHooks();

}  // namespace sys
