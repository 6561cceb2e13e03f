#pragma once
#include <QString>
#include <QTimer>
#include <cstdint>

// Elapsed playing time in whole seconds: a repeating one-second timer, created stopped.
class GameTimerClass : public QTimer {
 public:
  GameTimerClass();

  // One period passed: one more second, shown.
  void Event_Action();
  void UpdateDisplay();
  // Sets the count; shows nothing (the caller updates the display).
  void SetTime(int32_t seconds);
  void Pause();
  void Resume();
  // Back to 0 seconds and a fresh period; running or not as before.
  void Restart();
  void Start();
  bool IsRunning() const { return isActive(); }

  // "m:ss", or "h:mm:ss" from one hour on.
  static QString FormatTime(int32_t seconds);

  int32_t mTimestampTicks = 0;
  int32_t mElapsedSeconds = 0;
};
