#pragma once
// The real program started in folders of its own, with the stop driver plugin
// (tests/app/stop) playing in it, signalled, and started again to see what it kept.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <unistd.h>
#include <vector>

#include "storage/PrefsDatabase.h"
#include "tests/harness/GameInFile.h"

namespace stoptest {

inline constexpr int kWaitMs = 60000;  // generous: only a hang runs into it

// A stop signal and the pause before it, from the driver's "ready" or the one before.
struct Signal {
  int number;
  int afterMs = 0;
};

// How the program is started, beyond the driver's mode.
struct Launch {
  bool hupIgnored = false;    // as nohup starts it: what is ignored stays so across exec
  bool stderrClosed = false;  // standard error a pipe whose reader has gone
  bool stderrClosedAtStart = false;  // no standard error at all, as `2>&-` starts it
  // On an X display of its own (Xvfb) instead of offscreen: there the display's connection
  // is the first descriptor the program opens.
  bool onADisplay = false;
  int syncMs = 0;             // every sync of the file that much slower from "ready" on
  int stormSignal = 0;        // sent every millisecond after the signals, until the end
  // The driver's settings beyond its mode: DECKLANE_STOPDRIVER_<key>.
  QMap<QString, QString> driver;
  // The driver's line the signals wait for, and the end is timed from.
  QString signalsAfter = QStringLiteral("ready");
};

struct ProgramRun {
  QStringList lines;  // what the driver said, without its prefix
  int exitCode = -1;
  bool normalExit = false;
  qint64 readyToEndMs = -1;  // from the driver's "ready" (or signalsAfter line) to the program's end

  QString Said(const QString& what) const {
    for (const QString& l : lines)
      if (l.startsWith(what + QStringLiteral(": "))) return l.mid(what.size() + 2);
    return QString();
  }
  std::string Transcript() const { return lines.join(QLatin1Char('\n')).toStdString(); }
};

class RealProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mHome.isValid());
    QDir(mHome.path()).mkpath(QStringLiteral("config"));
    QDir(mHome.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(mHome.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  QString PrefsPath() const { return mHome.filePath(QStringLiteral("config/") + PrefsDatabaseClass::kFileName); }

  // Starts the program with the driver in mode; sends the signals once the driver says
  // "ready", or the launch's signalsAfter line (beforeSignals runs first). Returns when
  // the program has ended.
  ProgramRun Start(const QString& mode, std::vector<Signal> stopSignals, const std::function<void()>& beforeSignals = {},
                   const Launch& launch = {}) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), mHome.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), mHome.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), mHome.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), mHome.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), mHome.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess display;
    struct EndDisplay {
      QProcess& display;
      ~EndDisplay() {
        if (display.state() == QProcess::NotRunning) return;
        display.terminate();
        display.waitForFinished();
      }
    } endDisplay{display};
    if (launch.onADisplay) {
      const QString number = StartDisplay(display);
      if (number.isEmpty()) {
        ProgramRun none;
        none.lines << QStringLiteral("(no X display)");
        return none;
      }
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
      env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);
    }
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(DECKLANE_TEST_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("decklanestop"));
    env.insert(QStringLiteral("DECKLANE_STOPDRIVER"), mode);
    if (launch.syncMs > 0) env.insert(QStringLiteral("DECKLANE_STOPDRIVER_SYNCMS"), QString::number(launch.syncMs));
    for (auto setting = launch.driver.cbegin(); setting != launch.driver.cend(); ++setting)
      env.insert(QStringLiteral("DECKLANE_STOPDRIVER_") + setting.key(), setting.value());
    env.remove(QStringLiteral("DECKLANE_TEST"));
    for (const QString& name : mDisplay.keys()) env.insert(name, mDisplay.value(name));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const bool hupIgnored = launch.hupIgnored, stderrClosed = launch.stderrClosed;
    const bool stderrClosedAtStart = launch.stderrClosedAtStart;
    program.setChildProcessModifier([hupIgnored, stderrClosed, stderrClosedAtStart] {
      if (hupIgnored) ::signal(SIGHUP, SIG_IGN);
      if (stderrClosedAtStart) ::close(STDERR_FILENO);
      int fds[2];
      if (stderrClosed && ::pipe(fds) == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[1]);
      }
    });
    ProgramRun run;
    bool signalled = false;
    QElapsedTimer sinceReady;
    auto read = [&] {
      while (program.canReadLine()) {
        const QString line = QString::fromUtf8(program.readLine()).trimmed();
        if (!line.startsWith(QStringLiteral("stopdriver: "))) continue;
        run.lines << line.mid(12);
        if (run.lines.last() == launch.signalsAfter) sinceReady.start();
      }
      if (!stopSignals.empty() && !signalled && run.lines.contains(launch.signalsAfter)) {
        signalled = true;
        if (beforeSignals) beforeSignals();
        const auto pid = static_cast<pid_t>(program.processId());
        for (const Signal& s : stopSignals) {
          if (s.afterMs > 0) ::usleep(static_cast<useconds_t>(s.afterMs) * 1000);
          if (!Running(pid)) run.lines << QStringLiteral("(ended before signal %1)").arg(s.number);
          ::kill(pid, s.number);
        }
        // Within the test's wait: a program that hangs during the storm is told as hung.
        QElapsedTimer storm;
        storm.start();
        while (launch.stormSignal && Running(pid) && storm.elapsed() < kWaitMs) {
          ::kill(pid, launch.stormSignal);
          ::usleep(1000);
        }
      }
    };
    QObject::connect(&program, &QProcess::readyReadStandardOutput, read);
    program.start(QStringLiteral(DECKLANE_PROGRAM), {});
    if (!program.waitForStarted(kWaitMs)) return run;
    // The signals' own delays are waited out inside it: only a hang may run into the rest.
    int delaysMs = 0;
    for (const Signal& s : stopSignals) delaysMs += s.afterMs;
    if (!QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, kWaitMs + delaysMs)) {
      program.kill();
      program.waitForFinished();
      run.lines << QStringLiteral("(hung)");
      return run;
    }
    if (sinceReady.isValid()) run.readyToEndMs = sinceReady.elapsed();
    read();
    run.normalExit = program.exitStatus() == QProcess::NormalExit;
    run.exitCode = program.exitCode();
    return run;
  }
  ProgramRun Start(const QString& mode, int signal) {
    return Start(mode, signal ? std::vector<Signal>{{signal}} : std::vector<Signal>{});
  }

  // Starts Xvfb on a free display; its number, empty when it did not start. It ends with
  // the process object.
  static QString StartDisplay(QProcess& display) {
    display.setProcessChannelMode(QProcess::SeparateChannels);
    display.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!display.waitForStarted(kWaitMs)) return QString();
    // It writes the number once it takes connections.
    if (!QTest::qWaitFor([&] { return display.canReadLine() || display.state() != QProcess::Running; }, kWaitMs))
      return QString();
    return QString::fromLatin1(display.readLine()).trimmed();
  }

  // Still running, not only not yet reaped.
  static bool Running(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close > 0 && close + 2 < line.size() && line.at(close + 2) != 'Z';
  }

  using Saved = GameInFile;
  // What the file keeps of the game (Klondike's unless named), left in place.
  Saved SavedGame(const QString& name = QStringLiteral("Klondike")) {
    PrefsDatabaseClass db(PrefsPath());
    return ReadGameInFile(db, name);
  }

  static qint32 DealIn(const QString& title) {
    return QRegularExpression(QStringLiteral("Deal #(\\d+)")).match(title).captured(1).toInt();
  }
  // The next start found the game a run left in play counted as lost, once: it offered
  // nothing, and a later start (startAgain) finds nothing more of it.
  void ExpectCountedOnce(const ProgramRun& next, const QString& game, const std::function<ProgramRun()>& startAgain) {
    const StatClass stats = PrefsDatabaseClass(PrefsPath()).GetStats(game);
    EXPECT_TRUE(next.Said(QStringLiteral("message")).isEmpty()) << next.Transcript();
    EXPECT_EQ(MovesIn(next.Said(QStringLiteral("status"))), 0) << next.Transcript();
    EXPECT_EQ(stats.mTotal, 1);
    EXPECT_EQ(stats.mWins, 0);
    const ProgramRun third = startAgain();
    ASSERT_EQ(third.exitCode, 0) << third.Transcript();
    EXPECT_TRUE(third.Said(QStringLiteral("message")).isEmpty()) << third.Transcript();
    const StatClass later = PrefsDatabaseClass(PrefsPath()).GetStats(game);
    EXPECT_EQ(later.mTotal, 1);
    EXPECT_EQ(later.mWins, 0);
  }

  static int MovesIn(const QString& status) {
    const auto m = QRegularExpression(QStringLiteral("Moves: (\\d+)")).match(status);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }

  QTemporaryDir mHome;
  QProcessEnvironment mDisplay;  // a display server of the test's own, over the offscreen one
};

}  // namespace stoptest
