#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/StopSignals.h"

namespace {

constexpr const char* kChild = "DECKLANE_TEST_STOP_SIGNALS_CHILD";
constexpr int kChildDone = 7;  // the child's own end, all its checks passed

bool InChild(const char* which) { return qEnvironmentVariable(kChild) == QLatin1String(which); }

// Waits in the event loop, as the program does, until something arrives or the time is up.
int WaitForStop(StopSignals& stop, int ms) {
  int received = 0;
  QObject::connect(&stop, &StopSignals::StopRequested, [&](int s) { received = s; });
  const QDeadlineTimer deadline(ms);
  while (received == 0 && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return received;
}

[[noreturn]] void EndChild() { _exit(::testing::Test::HasFailure() ? 9 : kChildDone); }

void Custom(int) {}

// Run as their own processes by the test below.
TEST(StopSignalsChild, SecondSignal) {
  if (!InChild("SecondSignal")) GTEST_SKIP() << "only runs as a process the test below starts";
  StopSignals stop;
  raise(SIGHUP);
  EXPECT_EQ(WaitForStop(stop, 30000), SIGHUP);
  // A logout sends more than one: the stop under way must not be cut short.
  raise(SIGTERM);
  raise(SIGINT);
  EXPECT_EQ(WaitForStop(stop, 200), 0);
  EndChild();
}

TEST(StopSignalsChild, FoundDispositions) {
  if (!InChild("FoundDispositions")) GTEST_SKIP() << "only runs as a process the test below starts";
  ::signal(SIGINT, SIG_IGN);  // a script's background job
  ::signal(SIGHUP, Custom);
  {
    StopSignals stop;
    raise(SIGINT);
    EXPECT_EQ(WaitForStop(stop, 200), 0);
  }
  struct sigaction now = {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  sigaction(SIGHUP, nullptr, &now);
  EXPECT_EQ(now.sa_handler, &Custom);
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  EndChild();
}

TEST(StopSignalsChild, StopBegun) {
  if (!InChild("StopBegun")) GTEST_SKIP() << "only runs as a process the test below starts";
  {
    StopSignals stop;
    raise(SIGTERM);
    EXPECT_EQ(WaitForStop(stop, 30000), SIGTERM);
  }
  // The teardown after the stop: a logout's later signals must not end it.
  raise(SIGHUP);
  raise(SIGTERM);
  raise(SIGINT);
  EXPECT_GT(alarm(0), 0u);  // and the net still runs under it
  EndChild();
}

TEST(StopSignalsChild, ClosedOutput) {
  if (!InChild("ClosedOutput")) GTEST_SKIP() << "only runs as a process the test below starts";
  StopSignals::SurviveClosedOutput();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);  // the reader has gone
  errno = 0;
  EXPECT_EQ(write(fds[1], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  // Not ignored: programs started from here get the default back.
  struct sigaction now = {};
  sigaction(SIGPIPE, nullptr, &now);
  EXPECT_NE(now.sa_handler, SIG_IGN);
  EndChild();
}

TEST(StopSignalsChild, ClosedStandardDescriptors) {
  if (!InChild("ClosedStandardDescriptors")) GTEST_SKIP() << "only runs as a process the test below starts";
  const int report = dup(STDERR_FILENO);
  ASSERT_GT(report, STDERR_FILENO);
  // Started as `<&- 2>&-` would start it; standard output stays as it was.
  close(STDIN_FILENO);
  close(STDERR_FILENO);
  StopSignals::OpenClosedStandardDescriptors();
  const int file = open("/dev/zero", O_RDONLY | O_CLOEXEC);
  const bool inputOpen = fcntl(STDIN_FILENO, F_GETFD) != -1, errorOpen = fcntl(STDERR_FILENO, F_GETFD) != -1;
  const bool errorWrites = write(STDERR_FILENO, "x", 1) == 1;
  dup2(report, STDERR_FILENO);
  // The next file opened takes none of their numbers, and writing to them harms nothing.
  EXPECT_GT(file, STDERR_FILENO);
  EXPECT_TRUE(inputOpen);
  EXPECT_TRUE(errorOpen);
  EXPECT_TRUE(errorWrites);
  // An open one is left as it was.
  StopSignals::OpenClosedStandardDescriptors();
  struct stat error = {}, reported = {};
  fstat(STDERR_FILENO, &error);
  fstat(report, &reported);
  EXPECT_EQ(error.st_ino, reported.st_ino);
  EndChild();
}

TEST(StopSignalsChild, NetAfterProgress) {
  if (!InChild("NetAfterProgress")) GTEST_SKIP() << "only runs as a process the test below starts";
  StopSignals stop(nullptr, 1);
  raise(SIGTERM);
  WaitForStop(stop, 30000);
  // A slow stop that goes on writing: three times the net, never cut.
  for (int i = 0; i < 15; ++i) {
    usleep(200000);
    StopSignals::NoteProgress();
  }
  static const char alive[] = "alive after 3 s of progress\n";
  (void)!write(STDERR_FILENO, alive, sizeof alive - 1);
  StopSignals::SetWhatALateEndLoses({});
  QDeadlineTimer later(30000);
  while (!later.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  _exit(3);
}

TEST(StopSignalsChild, NoProgress) {
  if (!InChild("NoProgress")) GTEST_SKIP() << "only runs as a process the test below starts";
  StopSignals stop(nullptr, 1);
  StopSignals::SetWhatALateEndLoses("the game of Klondike in progress");
  raise(SIGTERM);
  // The stop never ends, nor makes progress: the net ends the process.
  WaitForStop(stop, 30000);
  QDeadlineTimer later(30000);
  while (!later.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  _exit(3);
}

struct ChildEnd {
  int status = -1;
  std::string standardError;
};

ChildEnd RunChild(const char* which) {
  const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
  const QByteArray filter = QByteArray("--gtest_filter=StopSignalsChild.") + which;
  std::vector<QByteArray> env;
  for (const QString& v : QProcessEnvironment::systemEnvironment().toStringList()) env.push_back(v.toLocal8Bit());
  env.push_back(QByteArray(kChild) + "=" + which);
  std::vector<char*> envp;
  for (QByteArray& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(self.constData()), const_cast<char*>(filter.constData()), nullptr};
  int err[2];
  if (pipe(err) != 0) return {};
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    dup2(err[1], STDERR_FILENO);
    execve(argv[0], argv, envp.data());
    _exit(2);
  }
  close(err[1]);
  ChildEnd end;
  char buffer[512];
  for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) end.standardError.append(buffer, size_t(n));
  close(err[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return end;
  end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return end;
}

// Each child checks its case itself and ends done when every check held.
TEST(StopSignalsTest, ChildrenThatEndDone) {
  const struct {
    const char* child;
    const char* what;
  } cases[] = {
      {"SecondSignal", "further signals during a stop change nothing"},
      {"FoundDispositions", "what was found is kept and given back"},
      {"StopBegun", "once a stop began no signal ends the process"},
      {"ClosedOutput", "a write to a closed pipe fails without ending the process"},
      {"ClosedStandardDescriptors", "closed standard descriptors are opened on /dev/null"},
  };
  for (const auto& c : cases) {
    const ChildEnd end = RunChild(c.child);
    EXPECT_EQ(end.status, kChildDone) << c.what << "\n" << end.standardError;
  }
}

TEST(StopSignalsTest, TheNetRunsFromTheStopsLastProgress) {
  const ChildEnd end = RunChild("NetAfterProgress");
  EXPECT_EQ(end.status, 1) << end.standardError;
  EXPECT_NE(end.standardError.find("alive after 3 s of progress"), std::string::npos) << end.standardError;
  EXPECT_NE(end.standardError.find("made no progress for 1 s; nothing was lost"), std::string::npos) << end.standardError;
}

TEST(StopSignalsTest, AStopThatMakesNoProgressEndsTheProcessNamingTheLoss) {
  const ChildEnd end = RunChild("NoProgress");
  EXPECT_EQ(end.status, 1) << end.standardError;
  EXPECT_NE(end.standardError.find("decklane: the stop made no progress for 1 s; "), std::string::npos)
      << end.standardError;
  EXPECT_NE(end.standardError.find("lost: the game of Klondike in progress"), std::string::npos) << end.standardError;
}

}  // namespace
