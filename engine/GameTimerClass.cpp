/*
 * Counts playing time by adding one second per timer tick rather than by reading a clock, so ticks
 * that never arrive are not made up. Ticks come through the event loop, and each one updates the
 * count, then the window, then the table.
 */
#include "engine/GameTimerClass.h"

#include "engine/GameClass.h"
#include "engine/PlayWindowInterface.h"
#include "engine/TableClass.h"
#include "platform/System.h"

GameTimerClass::GameTimerClass() {
  mTimestampTicks = static_cast<int32_t>(sys::Ticks());
  UpdateDisplay();
  setSingleShot(false);
  setInterval(1000);
  connect(this, &QTimer::timeout, this, &GameTimerClass::Event_Action);
}

void GameTimerClass::Event_Action() {
  ++mElapsedSeconds;
  UpdateDisplay();
  // Only the current game's timer reports to the table, which may write the clock to storage; a
  // timer whose game is not the current one just counts.
  if (gTable && gTable->mCurrentGame && gTable->mCurrentGame->mTimer.get() == this) gTable->NoteClockTick();
}

void GameTimerClass::UpdateDisplay() {
  if (gPlayWindow) gPlayWindow->SetTimerText(FormatTime(mElapsedSeconds));
}

void GameTimerClass::SetTime(int32_t seconds) { mElapsedSeconds = seconds; }

void GameTimerClass::Pause() { stop(); }

// Enabling a running timer keeps its current period, so a press does not delay the tick.
void GameTimerClass::Resume() {
  if (!isActive()) start();
}

void GameTimerClass::Start() { Resume(); }

void GameTimerClass::Restart() {
  mElapsedSeconds = 0;
  mTimestampTicks = static_cast<int32_t>(sys::Ticks());
  if (isActive()) start();  // restarting an active QTimer begins a full new period
  UpdateDisplay();
}

QString GameTimerClass::FormatTime(int32_t seconds) {
  // 3725 seconds split into 1 hour, 2 minutes and 5 seconds and give "1:02:05"; 65 seconds give
  // "1:05".
  const int32_t h = seconds / 3600;
  const int32_t m = (seconds - 3600 * h) / 60;
  const int32_t s = seconds - 3600 * h - 60 * m;
  auto two = [](int32_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  if (h > 0) return QStringLiteral("%1:%2:%3").arg(h).arg(two(m), two(s));
  return QStringLiteral("%1:%2").arg(m).arg(two(s));
}
