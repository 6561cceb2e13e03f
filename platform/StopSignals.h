#pragma once
#include <QObject>

class QByteArray;
class QSocketNotifier;

// Turns the signals that ask a process to end (SIGTERM from a logout or shutdown, SIGHUP
// from a closed terminal, SIGINT from Ctrl+C) into a Qt signal on the event loop, where
// the program can end cleanly. The handler itself only writes a byte to a pipe and starts
// the stop's deadline. Further stop signals while the first is acted on change nothing: a
// logout sends SIGTERM and SIGHUP together, and the game must still be written. A signal
// the process was started with ignored (nohup, a script's background job) stays ignored.
class StopSignals : public QObject {
  Q_OBJECT
 public:
  // A stop that has not ended by then ends the process anyway.
  static constexpr int kDeadlineSeconds = 5;

  explicit StopSignals(QObject* parent = nullptr);
  // Gives each signal back what it had when this began; a deadline still running goes.
  ~StopSignals() override;

  // Starts the deadline for a stop that no signal asked for (the session's end); once
  // started it runs on. At the deadline the process ends with status 1 and names on
  // standard error what it loses, as last told by SetWhatALateEndLoses.
  static void StartDeadline();
  static void SetWhatALateEndLoses(const QByteArray& what);

 signals:
  void StopRequested(int signalNumber);

 private:
  void ReadPipe();

  int mReadFd = -1;
  QSocketNotifier* mNotifier = nullptr;
};
