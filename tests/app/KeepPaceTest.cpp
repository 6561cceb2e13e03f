// The game in play reaches the file as it is played, however steadily the player clicks.
// The real program, its stock clicked at a steady pace by the stop driver, is killed:
// nothing of it runs after the kill, so what the next start finds was written in play.
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <csignal>

#include "storage/PrefsDatabase.h"
#include "storage/Stat.h"
#include "tests/app/StopTestSupport.h"

namespace {

using namespace stoptest;

struct PaceCase {
  const char* name;
  const char* game = "Klondike";
  int paceMs = 300;        // between stock clicks; 0: the idle mode's one, then none
  int killAfterMs = 5000;  // from the first click; idle: from the driver's "ready"
  int saveGames = -1;      // the setting, when not the default "Ask me"
  // What the next start finds: the game with its clicks, its end counted, or its clock.
  enum class Then { Resumed, CountedAsLost, ClockKept } then = Then::Resumed;
  int lastClicksLost = 5;  // how many of the last clicks the resumed game may lack
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class KeepPaceTest : public RealProgramTest, public ::testing::WithParamInterface<PaceCase> {
 protected:
  // The clicks the driver made before the kill: every line it said came before it.
  static int ClicksIn(const ProgramRun& run) {
    int clicks = 0;
    for (const QString& line : run.lines)
      if (line.startsWith(QLatin1String("click: "))) clicks = std::max(clicks, line.mid(7).toInt());
    return clicks;
  }

  // "Time: m:ss" (or h:mm:ss) in seconds; -1 for none.
  static int SecondsIn(const QString& status) {
    const auto m = QRegularExpression(QStringLiteral("Time: ([\\d:]+)")).match(status);
    if (!m.hasMatch()) return -1;
    int seconds = 0;
    for (const QString& part : m.captured(1).split(QLatin1Char(':'))) seconds = seconds * 60 + part.toInt();
    return seconds;
  }

  ProgramRun StartAgain(const QString& game) {
    Launch launch;
    launch.driver.insert(QStringLiteral("GAME"), game);
    return Start(QStringLiteral("resume"), {}, {}, launch);
  }
};

TEST_P(KeepPaceTest, AKillFindsTheGameKeptAsPlayed) {
  const PaceCase& c = GetParam();
  const QString game = QString::fromLatin1(c.game);
  if (c.saveGames >= 0) PrefsDatabaseClass(PrefsPath()).SetPref(QStringLiteral("SaveGames"), c.saveGames);
  const bool idle = c.paceMs == 0;
  Launch launch;
  launch.driver.insert(QStringLiteral("GAME"), game);
  if (!idle) {
    launch.driver.insert(QStringLiteral("PACE_MS"), QString::number(c.paceMs));
    launch.signalsAfter = QStringLiteral("click: 1");
  } else {
    launch.driver.insert(QStringLiteral("CLICKS"), QStringLiteral("1"));
  }
  const ProgramRun first =
      Start(idle ? QStringLiteral("idle") : QStringLiteral("pace"), {{SIGKILL, c.killAfterMs}}, {}, launch);
  ASSERT_TRUE(first.lines.contains(launch.signalsAfter)) << first.Transcript();
  EXPECT_FALSE(first.normalExit) << "the kill ended it\n" << first.Transcript();
  for (const QString& line : first.lines) {
    EXPECT_FALSE(line.startsWith(QLatin1String("failed")) || line.startsWith(QLatin1String("shown")) ||
                 line.startsWith(QLatin1Char('(')))
        << first.Transcript();
  }
  const int clicks = ClicksIn(first);
  ASSERT_GT(clicks, c.lastClicksLost) << "too few clicks to judge by\n" << first.Transcript();

  const ProgramRun next = StartAgain(game);
  ASSERT_EQ(next.exitCode, 0) << next.Transcript();
  const QString message = next.Said(QStringLiteral("message"));
  const int moves = MovesIn(next.Said(QStringLiteral("status")));
  const StatClass stats = PrefsDatabaseClass(PrefsPath()).GetStats(game);
  switch (c.then) {
    case PaceCase::Then::Resumed:
    case PaceCase::Then::ClockKept: {
      EXPECT_TRUE(message.startsWith(QStringLiteral("Loaded a saved game of ") + game + QLatin1Char('.')))
          << next.Transcript();
      EXPECT_EQ(next.Said(QStringLiteral("title")).toStdString(), first.Said(QStringLiteral("title")).toStdString());
      EXPECT_EQ(stats.mTotal, 0) << "kept, and counted as lost too";
      // Each click is one move; the file may lack only the last few, and holds no more.
      EXPECT_GE(moves, clicks - c.lastClicksLost) << clicks << " clicks\n" << next.Transcript();
      EXPECT_LE(moves, clicks) << next.Transcript();
      if (c.then == PaceCase::Then::ClockKept) {
        const int atKill =
            SecondsIn(first.Said(QStringLiteral("status"))) + static_cast<int>(first.readyToEndMs / 1000);
        ASSERT_GE(first.readyToEndMs, c.killAfterMs) << first.Transcript();
        // Thought costs the file a write every half minute: the clock it keeps is at most
        // that far behind, and never ahead (the sum above is up to 2 s short).
        const int resumed = SecondsIn(next.Said(QStringLiteral("status")));
        EXPECT_GE(resumed, atKill - 30) << "about " << atKill << " s at the kill\n" << next.Transcript();
        EXPECT_LE(resumed, atKill + 1) << "about " << atKill << " s at the kill\n" << next.Transcript();
      }
      break;
    }
    case PaceCase::Then::CountedAsLost: {
      ExpectCountedOnce(next, game, [&] { return StartAgain(game); });
      break;
    }
  }
}

using Then = PaceCase::Then;
INSTANTIATE_TEST_SUITE_P(
    Paces, KeepPaceTest,
    ::testing::Values(
        // Steady clicks, each a move: a write due 250 ms after a move always finds the
        // next one's card in flight, and must come when it lands.
        PaceCase{"KlondikeEvery280Ms", "Klondike", 280},
        PaceCase{"KlondikeEvery300Ms", "Klondike", 300},
        PaceCase{"KlondikeEvery320Ms", "Klondike", 320},
        PaceCase{"KlondikeEvery300MsUnderNeverSave", "Klondike", 300, 5000, 1, Then::CountedAsLost},
        // Each deal flies ten cards for longer than the pace: the table is hardly ever settled.
        PaceCase{"SpiderDealsEvery800Ms", "Spider", 800, 3500, -1, Then::Resumed, 2},
        // One draw, then a minute without a move: only the clock's own writes keep its time.
        PaceCase{"OneDrawThenAMinuteOfThought", "Klondike", 0, 60000, -1, Then::ClockKept, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
