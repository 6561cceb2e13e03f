#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QDeadlineTimer>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/StopSignals.h"

namespace {

constexpr const char* kChild = "DECKLANE_TEST_STOP_SIGNALS_CHILD";

// Run as its own process by the test after it: a stop signal reaches the event loop, and a
// second one, while the first is being acted on, ends the process as the signal would.
TEST(StopSignalsTest, Child) {
  if (qEnvironmentVariableIsEmpty(kChild)) GTEST_SKIP() << "only runs as the process the test after it starts";
  StopSignals stop;
  int received = 0;
  QObject::connect(&stop, &StopSignals::StopRequested, [&](int s) { received = s; });
  raise(SIGHUP);
  EXPECT_EQ(received, 0);  // nothing runs inside the handler
  const QDeadlineTimer deadline(30000);  // only a fault runs into it
  while (received == 0 && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  EXPECT_EQ(received, SIGHUP);
  raise(SIGTERM);
  _exit(3);  // not reached when the second signal ends the process
}

TEST(StopSignalsTest, TheFirstReachesTheEventLoopAndASecondEndsTheProcess) {
  const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
  const QByteArray filter = "--gtest_filter=StopSignalsTest.Child";
  std::vector<QByteArray> env;
  for (const QString& v : QProcessEnvironment::systemEnvironment().toStringList()) env.push_back(v.toLocal8Bit());
  env.push_back(QByteArray(kChild) + "=1");
  std::vector<char*> envp;
  for (QByteArray& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(self.constData()), const_cast<char*>(filter.constData()), nullptr};
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execve(argv[0], argv, envp.data());
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

}  // namespace
