#include "platform/StopSignals.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <pthread.h>
#include <unistd.h>

namespace {
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr std::size_t kCount = std::size(kSignals);
struct sigaction gFound[kCount];  // what each signal had before
bool gTaken[kCount] = {};
struct sigaction gFoundAlarm;
std::atomic<int> gWriteFd{-1};
std::atomic<bool> gCaught{false};
std::atomic<bool> gNetStarted{false};
int gNetSeconds = StopSignals::kNetSeconds;

// What a late end says after its head, in two buffers: the one not being read is
// written, then made current, so that the net's handler never reads half a text.
constexpr std::size_t kLossSize = 512;
char gLoss[2][kLossSize];
std::atomic<std::size_t> gLossLength[2];
std::atomic<int> gLossCurrent{0};

// Only async-signal-safe calls in the handlers.
void StartNetNow() {
  if (gWriteFd.load() < 0 || gNetStarted.exchange(true)) return;
  alarm(static_cast<unsigned>(gNetSeconds));
}

void OnStopSignal(int signalNumber) {
  const int savedErrno = errno;
  StartNetNow();
  // Only the first is passed on; the stop it starts is already under way for the others.
  if (!gCaught.exchange(true)) {
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    if (const int fd = gWriteFd.load(); fd >= 0) (void)!write(fd, &byte, 1);
  }
  errno = savedErrno;
}

// Written when the net is made: the handler only copies it out.
char gStallHead[96];
std::size_t gStallHeadLength = 0;

void OnNoProgress(int) {
  const int current = gLossCurrent.load();
  (void)!write(STDERR_FILENO, gStallHead, gStallHeadLength);
  (void)!write(STDERR_FILENO, gLoss[current], gLossLength[current].load());
  (void)!write(STDERR_FILENO, "\n", 1);
  _exit(1);
}

// The write that raised it fails with EPIPE, which its caller sees.
void OnBrokenPipe(int) {}

void BlockStopSignals(int how) {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kSignals) sigaddset(&set, s);
  pthread_sigmask(how, &set, nullptr);
}
}  // namespace

StopSignals::StopSignals(QObject* parent, int netSeconds) : QObject(parent) {
  int fds[2];
  if (gWriteFd.load() >= 0 || pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  mReadFd = fds[0];
  gNetSeconds = std::max(1, netSeconds);
  const int headLength = std::snprintf(gStallHead, sizeof gStallHead,
                                       "decklane: the stop made no progress for %d s; ", gNetSeconds);
  gStallHeadLength = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, headLength)), sizeof gStallHead - 1);
  gCaught = false;
  gNetStarted = false;
  SetWhatALateEndLoses("the game in progress and the changes not yet written");
  gWriteFd = fds[1];
  mNotifier = new QSocketNotifier(mReadFd, QSocketNotifier::Read, this);
  connect(mNotifier, &QSocketNotifier::activated, this, &StopSignals::ReadPipe);
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) sigaddset(&action.sa_mask, s);  // one handler at a time
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kCount; ++i) {
    gTaken[i] = false;
    if (sigaction(kSignals[i], nullptr, &gFound[i]) != 0) continue;
    // Whoever started us asked for this one to pass us by.
    if (gFound[i].sa_handler == SIG_IGN) continue;
    gTaken[i] = sigaction(kSignals[i], &action, nullptr) == 0;
  }
  struct sigaction net = {};
  net.sa_handler = OnNoProgress;
  sigemptyset(&net.sa_mask);
  sigaction(SIGALRM, &net, &gFoundAlarm);
}

StopSignals::~StopSignals() {
  if (!mNotifier) return;
  // The pipe goes first: a handler that starts from now on, in any thread, passes nothing
  // on and starts no net. One that ran before has marked the stop, which the test below
  // then sees. The block keeps this thread's own signals out until the giving back is
  // done; another thread may still take one meanwhile, which then ends nothing: the
  // process is past its loop and ends by itself.
  BlockStopSignals(SIG_BLOCK);
  const int writeFd = gWriteFd.exchange(-1);
  const bool stopBegan = gCaught.load() || gNetStarted.load();
  if (!stopBegan) {
    alarm(0);
    sigaction(SIGALRM, &gFoundAlarm, nullptr);
    for (std::size_t i = 0; i < kCount; ++i)
      if (gTaken[i]) sigaction(kSignals[i], &gFound[i], nullptr);
  }
  BlockStopSignals(SIG_UNBLOCK);
  delete mNotifier;
  close(mReadFd);
  close(writeFd);
}

void StopSignals::StartNet() { StartNetNow(); }

void StopSignals::NoteProgress() {
  if (gNetStarted.load()) alarm(static_cast<unsigned>(gNetSeconds));
}

void StopSignals::SetWhatALateEndLoses(const QByteArray& what) {
  const QByteArray text = what.isEmpty() ? QByteArray("nothing was lost") : "lost: " + what;
  const int next = 1 - gLossCurrent.load();
  const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(text.size()), kLossSize);
  std::memcpy(gLoss[next], text.constData(), length);
  gLossLength[next] = length;
  gLossCurrent = next;
}

void StopSignals::SurviveClosedOutput() {
  struct sigaction found = {};
  if (sigaction(SIGPIPE, nullptr, &found) != 0 || found.sa_handler != SIG_DFL) return;
  // A handler, not SIG_IGN: an ignored SIGPIPE would be passed on to every program
  // started from here (a browser, its scripts), and some rely on the default.
  struct sigaction action = {};
  action.sa_handler = OnBrokenPipe;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGPIPE, &action, nullptr);
}

void StopSignals::OpenClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number: this one, as those below it are open by now.
    const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened < 0 || opened == fd) continue;
    dup2(opened, fd);
    close(opened);
  }
}

void StopSignals::ReadPipe() {
  unsigned char byte = 0;
  if (read(mReadFd, &byte, 1) != 1) return;
  // Nothing more comes: the handler passes on only the first.
  mNotifier->setEnabled(false);
  emit StopRequested(byte);
}
