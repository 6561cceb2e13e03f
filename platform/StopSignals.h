#pragma once
#include <QObject>

class QByteArray;
class QSocketNotifier;

// Turns the signals that ask a process to end (SIGTERM from a logout or shutdown, SIGHUP
// from a closed terminal, SIGINT from Ctrl+C) into a Qt signal on the event loop, where
// the program can end cleanly. The handler itself only writes a byte to a pipe and starts
// the stop's net. Further stop signals change nothing, until the process ends: a logout
// sends SIGTERM and SIGHUP together, and the game must still be written. A signal the
// process was started with ignored (nohup, a script's background job) stays ignored.
class StopSignals : public QObject {
  Q_OBJECT
 public:
  // The net under a stop that cannot end (a disk that never answers): the time a stop
  // may go without progress, longer than the slowest write of a disk that still answers,
  // and within the 90 s systemd waits before its SIGKILL.
  static constexpr int kNetSeconds = 60;

  explicit StopSignals(QObject* parent = nullptr, int netSeconds = kNetSeconds);
  // Gives each signal back what it had when this began, unless a stop began: then the
  // handlers and the net stay until the process ends, so that a later signal cannot end
  // the teardown by its default action.
  ~StopSignals() override;

  // Starts the net for a stop that no signal asked for (the session's end); once
  // started it runs on. When the stop makes no progress for the net's seconds, the
  // process ends with status 1 and names on standard error what it loses, as last told
  // by SetWhatALateEndLoses (nothing, when told an empty text).
  static void StartNet();
  static void SetWhatALateEndLoses(const QByteArray& what);
  // The stop made progress (a write ended): the net starts again from now. Costs nothing
  // while no stop runs.
  static void NoteProgress();

  // A write to a closed standard output or error (a terminal that went, a logger that
  // stopped first) fails instead of ending the process by SIGPIPE. Programs started
  // later still get the default.
  static void SurviveClosedOutput();
  // Opens on /dev/null each of standard input, output and error that the process was
  // started with closed (`2>&-`, a launcher that closes them), so that the next file or
  // connection opened does not take its number and receive what is meant for it. Call it
  // first, before anything opens a file.
  static void OpenClosedStandardDescriptors();

 signals:
  void StopRequested(int signalNumber);

 private:
  void ReadPipe();

  int mReadFd = -1;
  QSocketNotifier* mNotifier = nullptr;
};
