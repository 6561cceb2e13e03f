// A game that ends while another program holds the preferences file: the program goes on
// with its message unanswered, and the end reaches the file as soon as it is free again.
// The test is the other program, with a write transaction of its own on the file.
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <csignal>
#include <sqlite3.h>
#include <unistd.h>

#include "cards/CardClass.h"
#include "engine/SavedGameBlock.h"
#include "storage/PrefsDatabase.h"
#include "tests/app/StopTestSupport.h"

namespace {

using namespace stoptest;

constexpr int kHoldMs = 10000;
// The writer tries again every 250 ms: eight tries.
constexpr int kWrittenWithinMs = 2000;

const QString kHeldText = QStringLiteral(
    "Decklane cannot save to its preferences file: another program is using it. You can go on playing. Your "
    "changes are kept and saved as soon as the file can be written again.");

// A write transaction on a connection of its own, as another program holds the file.
class FileHolder {
 public:
  ~FileHolder() { Release(); }
  bool Hold(const QString& path) {
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &mDb, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      return false;
    sqlite3_busy_timeout(mDb, kWaitMs);  // a write of the program's under way ends first
    return sqlite3_exec(mDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  void Release() {
    if (!mDb) return;
    sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(mDb);
    mDb = nullptr;
  }

 private:
  sqlite3* mDb = nullptr;
};

// What the file holds of one game, read as any other program would read it.
struct InFile {
  bool read = false;
  int total = 0;
  int wins = 0;
  int saved = 0;   // SaveGame rows
  int inPlay = 0;  // GameInPlay rows
};

InFile ReadFile(const QString& path, const char* game) {
  InFile f;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return f;
  }
  sqlite3_busy_timeout(db, kWaitMs);
  bool ok = true;
  // The first row's columns, or nothing; a missing table reads as none.
  auto query = [&](const char* sql, int columns, int* out) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
      ok = false;
      return;
    }
    if (sqlite3_bind_parameter_count(s) > 0) sqlite3_bind_text(s, 1, game, -1, SQLITE_STATIC);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
      for (int i = 0; i < columns; ++i) out[i] = sqlite3_column_int(s, i);
    else if (rc != SQLITE_DONE)
      ok = false;
    sqlite3_finalize(s);
  };
  int stats[2] = {0, 0};
  query("SELECT Total, Wins FROM Stats WHERE GameName = ?1", 2, stats);
  f.total = stats[0];
  f.wins = stats[1];
  query("SELECT COUNT(*) FROM SaveGame WHERE GameName = ?1", 1, &f.saved);
  int hasInPlay = 0;
  query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'GameInPlay'", 1, &hasInPlay);
  if (hasInPlay) query("SELECT COUNT(*) FROM GameInPlay WHERE GameName = ?1", 1, &f.inPlay);
  sqlite3_close(db);
  f.read = ok;
  return f;
}

struct HeldCase {
  const char* name;
  const char* action;    // the driver's, once the file is held
  const char* saidLine;  // how the driver's line on the action begins
  int wins;              // the end counted: a win, or a loss
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class HeldFileTest : public RealProgramTest, public ::testing::WithParamInterface<HeldCase> {
 protected:
  // A resumed Klondike that one stock click and one Auto Play win: every suit home up to
  // its Queen, three Kings in the columns and the fourth the stock's one card.
  void WriteKlondikeReadyToWin() {
    SavedGameBlock block;
    block.moves = 100;
    constexpr int kFirstColumn = 4, kStock = 11;  // after the four foundations; after the seven columns
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 12; ++rank) block.cards.push_back({kFaceUp, rank, suit - 1, rank - 1, suit});
    for (int suit = 1; suit <= 3; ++suit) block.cards.push_back({kFaceUp, 13, kFirstColumn + suit - 1, 0, suit});
    block.cards.push_back({kFaceDown, 13, kStock, 0, 4});
    PrefsDatabaseClass db(PrefsPath());
    db.SetPref(QStringLiteral("RanOnce"), QStringLiteral("Yes"));
    db.SetPref(QStringLiteral("CurrentGame"), QStringLiteral("Klondike"));
    db.SetSaveGame(QStringLiteral("Klondike"), EncodeSavedGame(block), 777, false);
  }
};

TEST_P(HeldFileTest, AGameEndedWhileTheFileIsHeldReachesItOnceItIsFree) {
  const HeldCase& c = GetParam();
  if (c.wins > 0) WriteKlondikeReadyToWin();
  const QString go = mHome.filePath(QStringLiteral("held"));
  Launch launch;
  launch.driver.insert(QStringLiteral("ACTION"), QString::fromLatin1(c.action));
  launch.driver.insert(QStringLiteral("HELD"), go);
  launch.signalsAfter = QStringLiteral("hold");

  FileHolder holder;
  bool held = false;
  InFile afterHold;
  auto holdThenRead = [&] {
    held = holder.Hold(PrefsPath());
    QFile(go).open(QIODevice::WriteOnly);  // the driver acts once it exists
    ::usleep(kHoldMs * 1000);
    holder.Release();
    QFile::remove(go);
    QElapsedTimer since;
    since.start();
    for (;;) {
      afterHold = ReadFile(PrefsPath(), "Klondike");
      if (afterHold.total > 0 || since.elapsed() >= kWrittenWithinMs) break;
      ::usleep(50 * 1000);
    }
  };
  const ProgramRun first = Start(QStringLiteral("action"), {{SIGKILL}}, holdThenRead, launch);
  ASSERT_TRUE(first.lines.contains(QStringLiteral("hold"))) << first.Transcript();
  ASSERT_TRUE(held) << "the test could not hold the file";
  EXPECT_FALSE(first.normalExit) << "the kill ended it\n" << first.Transcript();
  for (const QString& line : first.lines)
    EXPECT_FALSE(line.startsWith(QLatin1String("failed")) || line.startsWith(QLatin1String("shown")) ||
                 line.startsWith(QLatin1Char('(')))
        << first.Transcript();
  // The game ended during the hold, and the message came while nobody could write.
  auto lineStarting = [&first](const QString& start) {
    for (qsizetype i = 0; i < first.lines.size(); ++i)
      if (first.lines[i].startsWith(start)) return i;
    return qsizetype{-1};
  };
  const qsizetype ended = lineStarting(QString::fromLatin1(c.saidLine));
  const qsizetype told = lineStarting(QStringLiteral("held: "));
  ASSERT_GE(ended, 0) << first.Transcript();
  ASSERT_GE(told, 0) << "no message that the file cannot be saved\n" << first.Transcript();
  EXPECT_TRUE(first.Said(QStringLiteral("held")).startsWith(kHeldText)) << first.Transcript();
  EXPECT_LT(ended, told) << first.Transcript();
  const qsizetype released = lineStarting(QStringLiteral("released"));
  if (released >= 0) {
    EXPECT_LT(told, released) << first.Transcript();
  }

  ASSERT_TRUE(afterHold.read);
  EXPECT_EQ(afterHold.total, 1) << "not in the file " << kWrittenWithinMs << " ms after the hold\n"
                                << first.Transcript();
  EXPECT_EQ(afterHold.wins, c.wins);
  EXPECT_EQ(afterHold.saved, 0) << "its saved game is still there";
  EXPECT_EQ(afterHold.inPlay, 0) << "a game in play is still there";

  const ProgramRun next = Start(QStringLiteral("resume"), 0);
  ASSERT_EQ(next.exitCode, 0) << next.Transcript();
  EXPECT_TRUE(next.Said(QStringLiteral("message")).isEmpty()) << "a game was offered\n" << next.Transcript();
  const InFile later = ReadFile(PrefsPath(), "Klondike");
  ASSERT_TRUE(later.read);
  EXPECT_EQ(later.total, 1) << "the next start counted it again";
  EXPECT_EQ(later.wins, c.wins);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, HeldFileTest,
    ::testing::Values(
        // One stock click, then the Auto Play that wins.
        HeldCase{"AWin", "win", "won: You won Klondike!", 1},
        // A stock click, then a new deal of the same game: the one played counts as lost.
        HeldCase{"ANewDealAfterAMove", "newgame", "question: Are you sure you want to play a new game of Klondike?", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
