#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/SingleInstance.h"
#include "storage/PrefsDatabase.h"

namespace {

constexpr const char* kSecondCopyOf = "DECKLANE_TEST_SECOND_COPY_OF";

QString PrefsIn(const QTemporaryDir& dir) { return dir.filePath(PrefsDatabaseClass::kFileName); }

// Run as its own process by the test after it, as a second copy of the program would start.
TEST(SingleInstanceTest, SecondCopy) {
  const QString path = qEnvironmentVariable(kSecondCopyOf);
  if (path.isEmpty()) GTEST_SKIP() << "only runs as the second copy started by the test after it";
  SingleInstance second(path);
  EXPECT_FALSE(second.IsFirst());
  EXPECT_TRUE(second.AskFirstToComeForward());
}

TEST(SingleInstanceTest, ASecondCopyAsksTheFirstToComeForwardAndEnds) {
  QTemporaryDir dir;
  SingleInstance first(PrefsIn(dir));
  ASSERT_TRUE(first.IsFirst());
  QSignalSpy asked(&first, &SingleInstance::ComeForwardRequested);

  QProcess second;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kSecondCopyOf, PrefsIn(dir));
  second.setProcessEnvironment(env);
  second.setProcessChannelMode(QProcess::MergedChannels);
  second.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SingleInstanceTest.SecondCopy"});
  // The first copy answers from its event loop while the second one waits for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 30000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
  EXPECT_EQ(asked.count(), 1);
}

TEST(SingleInstanceTest, TheLockHoldsWhileItsCopyRunsAndGoesWhenItEndsOrCrashes) {
  QTemporaryDir dir;
  const QString path = PrefsIn(dir);
  const QString lockPath = path + ".lock";
  {
    SingleInstance first(path);
    ASSERT_TRUE(first.IsFirst());
    // However long the first copy has been running.
    QFile lock(lockPath);
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    lock.close();
    EXPECT_FALSE(SingleInstance(path).IsFirst());
  }
  EXPECT_TRUE(SingleInstance(path).IsFirst());

  // A copy that crashed leaves its lock file behind.
  const pid_t crashed = fork();
  ASSERT_GE(crashed, 0);
  if (crashed == 0) {
    QLockFile lock(lockPath);
    _exit(lock.tryLock(0) ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(crashed, &status, 0), crashed);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(QFile::exists(lockPath));
  EXPECT_TRUE(SingleInstance(path).IsFirst());
}

}  // namespace
