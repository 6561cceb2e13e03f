#include "platform/System.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QThread>
#include <algorithm>

namespace sys {
namespace {
Hooks gHooks;
QElapsedTimer& Clock() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer;
}

constexpr int64_t kUsPerSecond = 1000000;

int64_t ClockUs() {
  if (gHooks.clockUs) return gHooks.clockUs();
  return Clock().nsecsElapsed() / 1000;
}

int64_t TicksAt(int64_t us) { return us * 60 / kUsPerSecond; }
}  // namespace

uint64_t Ticks() {
  if (gHooks.ticks) return gHooks.ticks();
  return static_cast<uint64_t>(TicksAt(ClockUs()));
}

void SleepMs(int ms) {
  if (gHooks.sleepMs) return gHooks.sleepMs(ms);
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void SleepUntilAfterTick(uint64_t tick) {
  // A test's own ticks have no clock under them: a tick's sleep is all there is to wait.
  if (gHooks.ticks) {
    if (Ticks() <= tick) SleepMs((1000 + 59) / 60);
    return;
  }
  const int64_t now = ClockUs();
  if (TicksAt(now) > static_cast<int64_t>(tick)) return;
  // A clock that went back waits one step of its own, not the time back to that tick.
  const int64_t last = std::min(static_cast<int64_t>(tick), TicksAt(now));
  // The first microsecond that counts one tick more.
  const int64_t next = ((last + 1) * kUsPerSecond + 59) / 60;
  if (gHooks.sleepUs) return gHooks.sleepUs(next - now);
  QThread::usleep(static_cast<unsigned long>(next - now));
}

namespace {
int gYieldDepth = 0;
}

void YieldToEvents() {
  ++gYieldDepth;
  if (gHooks.yieldToEvents)
    gHooks.yieldToEvents();
  else if (QCoreApplication::instance())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  --gYieldDepth;
}

bool IsYielding() { return gYieldDepth > 0; }

void Beep() {
  if (gHooks.beep) return gHooks.beep();
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

bool MouseButtonDown() {
  if (gHooks.mouseButtonDown) return gHooks.mouseButtonDown();
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  return QGuiApplication::mouseButtons() != Qt::NoButton;
}

int DoubleClickTicks() {
  if (gHooks.doubleClickTicks) return gHooks.doubleClickTicks();
  int ms = 400;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    ms = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  return ms * 60 / 1000;
}

void SetHooks(const Hooks& hooks) { gHooks = hooks; }
void ResetHooks() { gHooks = Hooks{}; }

}  // namespace sys
