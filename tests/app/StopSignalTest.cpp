// The real program, stopped by a signal in the middle of a game, and started again.
// A small plugin inside it (tests/app/stop) plays as the player: it deals Klondike from
// the game finder, clicks the stock and says what the table shows.
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <vector>

#include "engine/SavedGameBlock.h"
#include "storage/FileReserve.h"
#include "storage/PrefsDatabase.h"
#include "storage/SqlDatabase.h"
#include "storage/Stat.h"
#include "tests/app/StopTestSupport.h"
#include "tests/support/SmallDisk.h"

namespace {

using namespace stoptest;

class StopSignalTest : public RealProgramTest {
 protected:
  // A resumed Forty Thieves whose Auto Play flies all 104 cards home: eight columns,
  // each a suit from King to Ace with the Ace on top.
  void WriteFortyThievesReadyToWin() {
    SavedGameBlock block;
    block.moves = 120;
    constexpr int kFirstColumn = 8;  // after the eight foundations
    for (int column = 0; column < 8; ++column)
      for (int order = 0; order < 13; ++order)
        block.cards.push_back({1, 13 - order, kFirstColumn + column, order, column % 4 + 1});
    PrefsDatabaseClass db(PrefsPath());
    db.SetPref(QStringLiteral("RanOnce"), QStringLiteral("Yes"));
    db.SetPref(QStringLiteral("CurrentGame"), kFortyThieves);
    db.SetSaveGame(kFortyThieves, EncodeSavedGame(block), 777, false);
  }

  static inline const QString kFortyThieves = QStringLiteral("Forty Thieves");

  // The game stopped in the first run is offered by the second, as it was, and only once.
  // movesSinceStatus: the moves made after the driver read the status line.
  void ExpectKeptAndResumed(const ProgramRun& first, int movesSinceStatus = 0) {
    const Saved saved = SavedGame();
    ASSERT_TRUE(saved.present) << first.Transcript();
    EXPECT_EQ(saved.deal, DealIn(first.Said(QStringLiteral("title"))));
    EXPECT_GT(saved.moves, 0);
    EXPECT_EQ(saved.moves, MovesIn(first.Said(QStringLiteral("status"))) + movesSinceStatus);
    EXPECT_EQ(saved.undoEntries, saved.moves);  // every stock click can be taken back

    const ProgramRun second = Start(QStringLiteral("resume"), 0);
    EXPECT_EQ(second.exitCode, 0) << second.Transcript();
    EXPECT_TRUE(second.Said(QStringLiteral("message")).startsWith(QStringLiteral("Loaded a saved game of Klondike.")))
        << second.Transcript();
    EXPECT_EQ(second.Said(QStringLiteral("title")), first.Said(QStringLiteral("title")));
    EXPECT_EQ(MovesIn(second.Said(QStringLiteral("status"))), saved.moves) << second.Transcript();
    EXPECT_EQ(second.Said(QStringLiteral("undo")), QStringLiteral("on"));
    // Resumed, it is the game in play: the file holds it as played since, in one copy
    // (the saved game until the first copy in play takes its place).
    const Saved inPlay = SavedGame();
    EXPECT_TRUE(inPlay.present);
    EXPECT_FALSE(inPlay.alsoSaved);
    EXPECT_EQ(inPlay.moves, saved.moves);
  }
};

class StopSignalEachTest : public StopSignalTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopSignalEachTest, AStopSignalInTheMiddleOfAGameKeepsIt) {
  const ProgramRun first = Start(QStringLiteral("moves"), GetParam());
  ASSERT_TRUE(first.normalExit) << first.Transcript();
  EXPECT_EQ(first.exitCode, 0) << first.Transcript();
  ExpectKeptAndResumed(first);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalEachTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& info) { return info.param == SIGTERM ? "Term" : "Hup"; });

TEST_F(StopSignalTest, UnderNeverSaveAStoppedGameCountsAsLost) {
  PrefsDatabaseClass(PrefsPath()).SetPref(QStringLiteral("SaveGames"), 1);
  const ProgramRun first = Start(QStringLiteral("moves"), SIGTERM);
  ASSERT_TRUE(first.normalExit) << first.Transcript();
  EXPECT_EQ(first.exitCode, 0) << first.Transcript();
  EXPECT_FALSE(SavedGame().present);
  PrefsDatabaseClass db(PrefsPath());
  const StatClass stats = db.GetStats(QStringLiteral("Klondike"));
  EXPECT_EQ(stats.mTotal, 1);
  EXPECT_EQ(stats.mWins, 0);
}

TEST_F(StopSignalTest, ASignalWithTheSaveQuestionOpenDismissesItAndKeepsTheGame) {
  const ProgramRun first = Start(QStringLiteral("question"), SIGTERM);
  ASSERT_TRUE(first.normalExit) << first.Transcript();
  EXPECT_EQ(first.exitCode, 0) << first.Transcript();
  EXPECT_TRUE(first.Said(QStringLiteral("question")).startsWith(QStringLiteral("Do you want to save Klondike")))
      << first.Transcript();
  ExpectKeptAndResumed(first);
}

TEST_F(StopSignalTest, ASignalWithThePlayDealNumberSheetOpenClosesItAndKeepsTheGame) {
  const ProgramRun first = Start(QStringLiteral("sheet"), SIGTERM);
  ASSERT_TRUE(first.normalExit) << first.Transcript();
  EXPECT_EQ(first.exitCode, 0) << first.Transcript();
  EXPECT_EQ(first.Said(QStringLiteral("sheet")), QStringLiteral("Play Game Number")) << first.Transcript();
  ExpectKeptAndResumed(first);
}

TEST_F(StopSignalTest, ASignalDuringAFlyingCardLetsTheMoveEndAndKeepsIt) {
  const ProgramRun first = Start(QStringLiteral("flight"), 0);  // the driver raises it itself
  ASSERT_TRUE(first.normalExit) << first.Transcript();
  EXPECT_EQ(first.exitCode, 0) << first.Transcript();
  EXPECT_EQ(first.Said(QStringLiteral("signal inside the move")), QStringLiteral("yes")) << first.Transcript();
  ExpectKeptAndResumed(first, 1);
}

// The disk full while playing (another program filled it), the notice, more moves, then
// a logout's signal: the stop lands every move in the room kept beside the file, and the
// next start resumes at the last of them.
TEST_F(StopSignalTest, AStopOnADiskFullSinceKeepsEveryMove) {
  const QString config = mHome.filePath(QStringLiteral("config"));
  const SmallDisk disk(config, "size=8m");
  if (!disk.Mounted()) GTEST_SKIP() << "no file system can be mounted here";
  const QString filler = mHome.filePath(QStringLiteral("config/filler"));
  Launch launch;
  launch.driver.insert(QStringLiteral("PACE_MS"), QStringLiteral("300"));
  launch.signalsAfter = QStringLiteral("click: 2");
  bool full = false;
  QElapsedTimer signalled;
  auto fillThenPlayOn = [&] {
    QFile file(filler);
    if (!file.open(QIODevice::WriteOnly)) return;
    const QByteArray chunk(4096, 'x');
    while (file.write(chunk) == chunk.size() && file.flush()) {
    }
    full = true;
    // Past the notice's 2 s, clicked all along.
    ::usleep(3000 * 1000);
    signalled.start();
  };
  const ProgramRun first = Start(QStringLiteral("pace"), {{SIGTERM}, {SIGHUP}}, fillThenPlayOn, launch);
  ASSERT_TRUE(full);
  ASSERT_TRUE(first.normalExit) << first.Transcript();
  EXPECT_EQ(first.exitCode, 0) << first.Transcript();
  // The stop keeps its time; nothing is shown. Not a measure of speed: a bound far above
  // what one write into the room takes.
  EXPECT_LT(signalled.elapsed(), 3000) << first.Transcript();
  for (const QString& line : first.lines) EXPECT_FALSE(line.startsWith(QLatin1Char('('))) << first.Transcript();
  int clicks = 0;
  for (const QString& line : first.lines)
    if (line.startsWith(QLatin1String("click: "))) clicks = std::max(clicks, line.mid(7).toInt());
  // Six moves and more once the disk was full (from the second).
  ASSERT_GE(clicks, 2 + 6) << first.Transcript();

  QFile::remove(filler);
  const ProgramRun next = Start(QStringLiteral("resume"), 0);
  ASSERT_EQ(next.exitCode, 0) << next.Transcript();
  EXPECT_TRUE(next.Said(QStringLiteral("message")).startsWith(QStringLiteral("Loaded a saved game of Klondike.")))
      << next.Transcript();
  EXPECT_EQ(next.Said(QStringLiteral("title")).toStdString(), first.Said(QStringLiteral("title")).toStdString());
  EXPECT_EQ(MovesIn(next.Said(QStringLiteral("status"))), clicks) << next.Transcript();
  EXPECT_FALSE(QFileInfo::exists(FileReserve::PathFor(PrefsPath())));
}

// One road for every way a stop comes: whatever sends it, the game is kept (counted as
// lost under "Never save"), nothing is shown and the program ends with status 0.
struct StopCase {
  const char* name;
  const char* mode;
  std::vector<Signal> stopSignals;
  enum class Then { Kept, CountedAsLost, Won, Ended } then = Then::Kept;
  int saveGames = -1;           // the setting, when not the default "Ask me"
  bool lockTheFile = false;     // a second connection holds the file when the stop comes
  bool resumeFirst = false;     // the mode runs on the game an earlier stop kept
  Launch launch = {};
  // The stop ends this soon after "ready" (0: no bound). Not a measure of speed: the
  // bound lies far below what the moves under way would take if they flew their time.
  int endsWithinMs = 0;
  // The program ran here before: its settings and window frames are in the file, so that
  // the stop writes what a player's stop writes, not a first run's every setting.
  bool settledProfile = false;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StopCaseTest : public StopSignalTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopCaseTest, TheStopKeepsTheGameAndEndsWithoutShowingAnything) {
  const StopCase& c = GetParam();
  if (c.saveGames >= 0) PrefsDatabaseClass(PrefsPath()).SetPref(QStringLiteral("SaveGames"), c.saveGames);
  if (c.then == StopCase::Then::Won) WriteFortyThievesReadyToWin();
  if (c.settledProfile) {
    const ProgramRun before = Start(QStringLiteral("moves"), SIGTERM);
    ASSERT_EQ(before.exitCode, 0) << before.Transcript();
    PrefsDatabaseClass(PrefsPath()).ClearSaveGame(QStringLiteral("Klondike"));
  }
  ProgramRun played;
  if (c.resumeFirst) {
    played = Start(QStringLiteral("moves"), SIGTERM);
    ASSERT_EQ(played.exitCode, 0) << played.Transcript();
  }
  SqlConnection holder;
  auto lock = [&] {
    ASSERT_TRUE(holder.Connect(PrefsPath()));
    ASSERT_TRUE(holder.Execute("BEGIN EXCLUSIVE"));
  };
  const ProgramRun run = Start(QString::fromLatin1(c.mode), c.stopSignals,
                               c.lockTheFile ? std::function<void()>(lock) : std::function<void()>(), c.launch);
  holder.Rollback();
  holder.Close();
  if (!c.resumeFirst) played = run;
  ASSERT_TRUE(run.normalExit) << run.Transcript();
  EXPECT_EQ(run.exitCode, 0) << run.Transcript();
  for (const QString& line : run.lines) {
    EXPECT_FALSE(line.startsWith(QLatin1Char('('))) << run.Transcript();
    EXPECT_FALSE(line.startsWith(QStringLiteral("mapped: "))) << run.Transcript();
  }
  if (c.endsWithinMs > 0) {
    EXPECT_GE(run.readyToEndMs, 0) << run.Transcript();
    EXPECT_LT(run.readyToEndMs, c.endsWithinMs) << run.Transcript();
  }

  switch (c.then) {
    case StopCase::Then::Kept:
      ExpectKeptAndResumed(played);
      break;
    case StopCase::Then::CountedAsLost: {
      EXPECT_FALSE(SavedGame().present);
      const StatClass stats = PrefsDatabaseClass(PrefsPath()).GetStats(QStringLiteral("Klondike"));
      EXPECT_EQ(stats.mTotal, 1);
      EXPECT_EQ(stats.mWins, 0);
      break;
    }
    case StopCase::Then::Won: {
      EXPECT_FALSE(SavedGame(kFortyThieves).present);
      const StatClass stats = PrefsDatabaseClass(PrefsPath()).GetStats(kFortyThieves);
      EXPECT_EQ(stats.mWins, 1) << run.Transcript();
      EXPECT_EQ(stats.mTotal, 1) << run.Transcript();
      break;
    }
    case StopCase::Then::Ended:
      break;
  }
  SqlConnection check;
  ASSERT_TRUE(check.Connect(PrefsPath()));
  SqlStatement integrity = check.Prepare("PRAGMA integrity_check");
  ASSERT_EQ(integrity.Next(), SqlStatement::Step::Row);
  EXPECT_EQ(integrity.Value(0).toString(), QStringLiteral("ok"));
  // The settings are written at the very end, after the game and the windows.
  if (!c.lockTheFile) {
    EXPECT_TRUE(PrefsDatabaseClass(PrefsPath()).GetPref(QStringLiteral("UseClickLock")).isValid()) << run.Transcript();
  }
}

using Then = StopCase::Then;
// A 104-card Auto Play flies for 104 x 5 ticks, over 8.6 s.
constexpr int kFarBelowTheAutoPlaysFlights = 4000;
INSTANTIATE_TEST_SUITE_P(
    Ways, StopCaseTest,
    ::testing::Values(
        // A logout: systemd ends a session's processes with SIGTERM and SIGHUP together.
        StopCase{"TermAndHupAtOnce", "moves", {{SIGTERM}, {SIGHUP}}},
        // A sync slowed a little keeps the stop under way when the later signal comes.
        StopCase{"TermTwiceOneMsApart", "moves", {{SIGTERM}, {SIGTERM, 1}}, Then::Kept, -1, false, false, {.syncMs = 20}},
        StopCase{"HupThenIntTenMsApart", "moves", {{SIGHUP}, {SIGINT, 10}}, Then::Kept, -1, false, false, {.syncMs = 20}},
        StopCase{"TermThenHupTenMsApart", "moves", {{SIGTERM}, {SIGHUP, 10}}, Then::Kept, -1, false, false, {.syncMs = 20}},
        // Later signals come during the teardown too, where none may end the process.
        StopCase{"AHupEveryMsAfterTheTerm", "moves", {{SIGTERM}}, Then::Kept, -1, false, false, {.stormSignal = SIGHUP}},
        StopCase{"TermAndHupAtOnceUnderNeverSave", "moves", {{SIGTERM}, {SIGHUP}}, Then::CountedAsLost, 1},
        // The session manager's Die, with no save request before it, under "Ask me".
        StopCase{"TheSessionsEndWithoutASaveRequest", "die", {}},
        StopCase{"TheSessionsEndWhileTheLoadedGameMessageShows", "resumedie", {}, Then::Kept, -1, false, true},
        // The file cannot be written: the game is lost, and only the game.
        StopCase{"TermWithTheFileLocked", "moves", {{SIGTERM}}, Then::Ended, -1, true},
        // nohup: the hangup passes the program by; the later TERM finds it still running.
        StopCase{"HupIgnoredAtStart", "moves", {{SIGHUP}, {SIGTERM, 2000}}, Then::Kept, -1, false, false,
                 {.hupIgnored = true}},
        // A slow disk: the stop takes what its writes take, and is not cut short.
        StopCase{"EverySyncTakesOneSecond", "moves", {{SIGTERM}}, Then::Kept, -1, false, false, {.syncMs = 1000}, 0,
                 true},
        // A first run's stop writes every setting anew: in one transaction, a few syncs.
        StopCase{"AFirstRunStopWithEverySyncTakingOneSecond", "moves", {{SIGTERM}}, Then::Kept, -1, false, false,
                 {.syncMs = 1000}, 15000},
        StopCase{"AFirstRunStopWithEverySyncTakingThreeSeconds", "moves", {{SIGTERM}}, Then::Kept, -1, false, false,
                 {.syncMs = 3000}, 45000},
        // The moves under way end at once, where they would have: the game is won.
        StopCase{"TermInATwoDeckAutoPlay", "autoplay", {{SIGTERM, 300}}, Then::Won, -1, false, false, {},
                 kFarBelowTheAutoPlaysFlights},
        StopCase{"TheSessionsEndInATwoDeckAutoPlay", "autoplaydie", {}, Then::Won, -1, false, false, {},
                 kFarBelowTheAutoPlaysFlights},
        // The win's message goes to standard error, whose reader has gone.
        StopCase{"TermInAnAutoPlayWithStandardErrorClosed", "autoplay", {{SIGTERM, 300}}, Then::Won, -1, false, false,
                 {.stderrClosed = true}, kFarBelowTheAutoPlaysFlights},
        // Started without a standard error: the messages of the stop (the win, the file
        // held by another program) must reach no file the program opened.
        StopCase{"TermInAnAutoPlayStartedWithoutStandardError", "autoplay", {{SIGTERM, 300}}, Then::Won, -1, false,
                 false, {.stderrClosedAtStart = true, .onADisplay = true}, 2000},
        StopCase{"TermWithTheFileLockedStartedWithoutStandardError", "moves", {{SIGTERM}}, Then::Ended, -1, true,
                 false, {.stderrClosedAtStart = true, .onADisplay = true}, 2000}),
    [](const auto& info) { return std::string(info.param.name); });


// Endings the program is not told of: a kill, its display server gone. Nothing of the
// program runs between the last move and its end, so what the next start finds was
// written as the game was played.
struct UntoldCase {
  const char* name;
  enum class End { Kill, XServerGone, CompositorGone, ItsOwn } end = End::Kill;
  const char* mode = "moves";
  int afterMs = 2000;  // from the driver's "ready" to the end
  int saveGames = -1;  // the setting, when not the default "Ask me"
  // What the next start finds: the game as it was played, or its end counted.
  enum class Then { Resumed, CountedAsLost, HeldOrWon, Won } then = Then::Resumed;
};

void PrintTo(const UntoldCase& c, std::ostream* os) { *os << c.name; }

class UntoldEndingTest : public StopSignalTest, public ::testing::WithParamInterface<UntoldCase> {
 protected:
  void TearDown() override { EndServer(SIGKILL); }

  // Xvfb on a display number it picks itself, which it says on its standard output.
  bool StartXServer() {
    mServer.setProcessChannelMode(QProcess::SeparateChannels);
    mServer.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("1280x1024x24")});
    if (!mServer.waitForStarted(kWaitMs)) return false;
    if (!QTest::qWaitFor([&] { return mServer.canReadLine() || mServer.state() != QProcess::Running; }, kWaitMs))
      return false;
    const QString number = QString::fromLatin1(mServer.readLine()).trimmed();
    if (number.isEmpty()) return false;
    mDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    mDisplay.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);
    return true;
  }

  // weston with its headless back end, its socket in the program's runtime folder.
  // Says why when it does not come up.
  bool StartCompositor(QString& why) {
    const QString runtime = mHome.filePath(QStringLiteral("runtime"));
    const QString socket = QStringLiteral("decklane-test-wayland");
    const QString log = mHome.filePath(QStringLiteral("weston.log"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    mServer.setProcessEnvironment(env);
    mServer.setProcessChannelMode(QProcess::ForwardedChannels);
    mServer.start(QStringLiteral("weston"), {QStringLiteral("--backend=headless-backend.so"),
                                             QStringLiteral("--socket=") + socket, QStringLiteral("--no-config"),
                                             QStringLiteral("--idle-time=0"), QStringLiteral("--log=") + log});
    if (!mServer.waitForStarted(kWaitMs)) {
      why = QStringLiteral("weston could not be run (scripts/setup-deps installs it): ") + mServer.errorString();
      return false;
    }
    const QString socketPath = runtime + QLatin1Char('/') + socket;
    if (!QTest::qWaitFor([&] { return QFile::exists(socketPath) || mServer.state() != QProcess::Running; }, kWaitMs) ||
        !QFile::exists(socketPath) || mServer.state() != QProcess::Running) {
      QFile text(log);
      text.open(QIODevice::ReadOnly);
      why = QStringLiteral("weston made no socket; its log: ") + QString::fromUtf8(text.readAll());
      return false;
    }
    mDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    mDisplay.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    return true;
  }

  void EndServer(int signal) {
    if (mServer.state() != QProcess::NotRunning) {
      ::kill(static_cast<pid_t>(mServer.processId()), signal);
      if (!mServer.waitForFinished(kWaitMs)) mServer.kill();
      mServer.waitForFinished();
    }
    mDisplay.clear();
  }

  QProcess mServer;
};

TEST_P(UntoldEndingTest, TheNextStartResumesTheGameAsPlayedOrHasCountedItsEnd) {
  const UntoldCase& c = GetParam();
  using End = UntoldCase::End;
  if (c.saveGames >= 0) PrefsDatabaseClass(PrefsPath()).SetPref(QStringLiteral("SaveGames"), c.saveGames);
  const bool fortyThieves = QByteArray(c.mode).startsWith("autoplay");
  if (fortyThieves) WriteFortyThievesReadyToWin();
  const QString game = fortyThieves ? kFortyThieves : QStringLiteral("Klondike");
  if (c.end == End::XServerGone) {
    ASSERT_TRUE(StartXServer()) << "Xvfb did not start";
  }
  if (c.end == End::CompositorGone) {
    QString why;
    if (!StartCompositor(why)) GTEST_SKIP() << "no Wayland compositor to end here: " << why.toStdString();
  }

  std::vector<Signal> ending;
  std::function<void()> beforeSignals;
  if (c.end == End::Kill) ending = {{SIGKILL, c.afterMs}};
  if (c.end == End::XServerGone || c.end == End::CompositorGone) {
    // The server goes; the program, its connection broken, ends by itself.
    const int serverSignal = c.end == End::XServerGone ? SIGKILL : SIGTERM;
    beforeSignals = [this, afterMs = c.afterMs, serverSignal] {
      ::usleep(static_cast<useconds_t>(afterMs) * 1000);
      ::kill(static_cast<pid_t>(mServer.processId()), serverSignal);
    };
    ending = {{0}};  // signal 0 sends nothing
  }
  const ProgramRun first = Start(QString::fromLatin1(c.mode), ending, beforeSignals);
  EndServer(SIGKILL);
  ASSERT_TRUE(first.lines.contains(QStringLiteral("ready"))) << first.Transcript();
  for (const QString& line : first.lines) {
    EXPECT_FALSE(line.startsWith(QLatin1String("failed")) || line.startsWith(QLatin1String("shown")) ||
                 line == QLatin1String("(hung)"))
        << first.Transcript();
  }
  if (c.end == End::Kill) {
    EXPECT_FALSE(first.normalExit) << "the kill ended it\n" << first.Transcript();
  }
  if (c.end == End::ItsOwn) {
    EXPECT_EQ(first.exitCode, 0) << first.Transcript();
  }
  if (c.then == UntoldCase::Then::Won) {
    EXPECT_FALSE(first.Said(QStringLiteral("won")).isEmpty()) << first.Transcript();
  }

  const ProgramRun next = Start(QStringLiteral("resume"), 0);
  ASSERT_EQ(next.exitCode, 0) << next.Transcript();
  const QString message = next.Said(QStringLiteral("message"));
  const bool resumed = message.startsWith(QStringLiteral("Loaded a saved game of ") + game + QLatin1Char('.'));
  const StatClass stats = PrefsDatabaseClass(PrefsPath()).GetStats(game);
  switch (c.then) {
    case UntoldCase::Then::Resumed:
      EXPECT_TRUE(resumed) << next.Transcript();
      EXPECT_EQ(next.Said(QStringLiteral("title")).toStdString(), first.Said(QStringLiteral("title")).toStdString())
          << next.Transcript();
      EXPECT_GT(MovesIn(first.Said(QStringLiteral("status"))), 0) << first.Transcript();
      EXPECT_EQ(MovesIn(next.Said(QStringLiteral("status"))), MovesIn(first.Said(QStringLiteral("status"))))
          << next.Transcript();
      EXPECT_EQ(stats.mTotal, 0);
      break;
    case UntoldCase::Then::CountedAsLost:
      ExpectCountedOnce(next, game, [&] { return Start(QStringLiteral("resume"), 0); });
      break;
    case UntoldCase::Then::HeldOrWon: {
      // Exactly one of the two: the game held (nothing counted yet), or the win counted.
      const bool held = resumed && stats.mTotal == 0;
      const bool won = !resumed && !message.startsWith(QLatin1String("Loaded")) && stats.mWins == 1 && stats.mTotal == 1;
      EXPECT_TRUE(held || won) << "resumed: " << resumed << ", wins " << stats.mWins << " of " << stats.mTotal << "\n"
                               << next.Transcript();
      break;
    }
    case UntoldCase::Then::Won:
      EXPECT_TRUE(message.isEmpty()) << "a won game is never resumed\n" << next.Transcript();
      EXPECT_EQ(stats.mWins, 1) << next.Transcript();
      EXPECT_EQ(stats.mTotal, 1) << next.Transcript();
      break;
  }
}

// A 104-card Auto Play flies for 104 x 5 ticks, over 8.6 s: 3 s is well inside it.
constexpr int kInsideTheAutoPlaysFlights = 3000;
INSTANTIATE_TEST_SUITE_P(
    Endings, UntoldEndingTest,
    ::testing::Values(
        // SIGKILL: systemd's after its 90 s, the out-of-memory killer, kill -9; a crash.
        UntoldCase{"KillAfterMovesUnderAskMe"},
        UntoldCase{"KillAfterMovesUnderAlwaysSave", UntoldCase::End::Kill, "moves", 2000, 0},
        UntoldCase{"KillAfterMovesUnderNeverSave", UntoldCase::End::Kill, "moves", 2000, 1,
                   UntoldCase::Then::CountedAsLost},
        // Qt's xcb and wayland plugins end the program themselves when their server goes.
        UntoldCase{"TheXServerKilled", UntoldCase::End::XServerGone},
        UntoldCase{"TheWaylandCompositorEnded", UntoldCase::End::CompositorGone},
        UntoldCase{"KillInATwoDeckAutoPlay", UntoldCase::End::Kill, "autoplay", kInsideTheAutoPlaysFlights, -1,
                   UntoldCase::Then::HeldOrWon},
        UntoldCase{"KillAfterAWin", UntoldCase::End::Kill, "autoplaywin", 2000, -1, UntoldCase::Then::Won},
        // The session's save request comes during the Auto Play, its end after the win.
        UntoldCase{"TheSessionsSaveRequestInAnAutoPlayThenItsEnd", UntoldCase::End::ItsOwn, "autoplaysave", 0, -1,
                   UntoldCase::Then::Won}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
