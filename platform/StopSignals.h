#pragma once
#include <QObject>

class QSocketNotifier;

// Turns the signals that ask a process to end (SIGTERM from a logout or shutdown, SIGHUP
// from a closed terminal, SIGINT from Ctrl+C) into a Qt signal on the event loop, where
// the program can end cleanly. The handler itself only writes a byte to a pipe; a second
// stop signal, while the first is being acted on, ends the process at once.
class StopSignals : public QObject {
  Q_OBJECT
 public:
  explicit StopSignals(QObject* parent = nullptr);
  // Gives the signals back their default action.
  ~StopSignals() override;

 signals:
  void StopRequested(int signalNumber);

 private:
  void ReadPipe();

  int mReadFd = -1;
  QSocketNotifier* mNotifier = nullptr;
};
