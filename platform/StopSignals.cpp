#include "platform/StopSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int gWriteFd = -1;
volatile sig_atomic_t gCaught = 0;

// Only async-signal-safe calls here.
void OnStopSignal(int signalNumber) {
  if (gCaught) {
    // The first one is being acted on and the sender insists: end now, as the signal would.
    std::signal(signalNumber, SIG_DFL);
    raise(signalNumber);  // delivered as the handler returns
    return;
  }
  gCaught = 1;
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  if (gWriteFd >= 0) (void)!write(gWriteFd, &byte, 1);
  errno = savedErrno;
}
}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
  int fds[2];
  if (gWriteFd >= 0 || pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  mReadFd = fds[0];
  gWriteFd = fds[1];
  gCaught = 0;
  mNotifier = new QSocketNotifier(mReadFd, QSocketNotifier::Read, this);
  connect(mNotifier, &QSocketNotifier::activated, this, &StopSignals::ReadPipe);
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) sigaddset(&action.sa_mask, s);  // one handler at a time
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) sigaction(s, &action, nullptr);
}

StopSignals::~StopSignals() {
  if (!mNotifier) return;
  for (int s : kSignals) std::signal(s, SIG_DFL);
  delete mNotifier;
  close(mReadFd);
  close(gWriteFd);
  gWriteFd = -1;
}

void StopSignals::ReadPipe() {
  unsigned char byte = 0;
  if (read(mReadFd, &byte, 1) != 1) return;
  // Nothing more comes: a later signal ends the process from the handler.
  mNotifier->setEnabled(false);
  emit StopRequested(byte);
}
