// The game in progress is in the file as it is played, and its end (a win, a loss, a
// save) replaces that copy in one commit; a run that ended without closing the game has
// it counted or resumed by the next start.
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <mutex>

#include "tests/support/PrefsDatabaseTesting.h"
#include "engine/GameClass.h"
#include "engine/SavedGameBlock.h"
#include "engine/GameTimerClass.h"
#include "tests/engine/HarnessPatience.h"
#include "storage/SqlDatabase.h"
#include "tests/harness/GameInFile.h"
#include "tests/harness/TableHarness.h"

namespace {

const QString kPatience = QString::fromLatin1(HarnessPatience::kName);
const QString kSorted = QString::fromLatin1(HarnessPatience::kSortedName);
using Copy = GameInFile;

// After every commit of any connection: whether the file holds the game in play of
// name and how many games of it are counted, read on a connection of its own.
class CommitWatch {
 public:
  struct State {
    bool inPlay = false;
    bool saved = false;
    int counted = 0;
  };
  CommitWatch(const QString& path, const QString& name) {
    sqlite3_open_v2(path.toUtf8().constData(), &mDb, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(mDb, 5000);
    const QByteArray n = name.toUtf8();
    SqlConnection::SetAfterCommitForTesting([this, n] {
      State state;
      // One read transaction: the file as one commit left it, not as two.
      sqlite3_exec(mDb, "BEGIN", nullptr, nullptr, nullptr);
      state.inPlay = Count("SELECT COUNT(*) FROM GameInPlay WHERE Record = 0 AND GameName = ?1", n) > 0;
      state.saved = Count("SELECT COUNT(*) FROM SaveGame WHERE GameName = ?1", n) > 0;
      state.counted = Count("SELECT Total FROM Stats WHERE GameName = ?1", n);
      sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr);
      std::lock_guard lock(mMutex);
      mStates.push_back(state);
    });
  }
  ~CommitWatch() {
    SqlConnection::SetAfterCommitForTesting({});
    sqlite3_close(mDb);
  }
  std::vector<State> States() {
    std::lock_guard lock(mMutex);
    return mStates;
  }

 private:
  int Count(const char* sql, const QByteArray& name) {
    sqlite3_stmt* stmt = nullptr;
    int n = 0;
    if (sqlite3_prepare_v2(mDb, sql, -1, &stmt, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, name.constData(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW) n = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return n;
  }
  sqlite3* mDb = nullptr;
  std::mutex mMutex;
  std::vector<State> mStates;
};

// Once in the file, the game in play leaves it only in the commit that decides its end.
void ExpectEndedInOneCommit(const std::vector<CommitWatch::State>& states, bool counted, bool saved) {
  bool wasInPlay = false;
  for (const CommitWatch::State& s : states) {
    EXPECT_FALSE(s.inPlay && s.counted > 0) << "counted while still in play";
    if (wasInPlay && !s.inPlay) {
      EXPECT_EQ(s.counted, counted ? 1 : 0) << "its copy gone without its end, or the other way";
      EXPECT_EQ(s.saved, saved);
    }
    wasInPlay = wasInPlay || s.inPlay;
  }
  EXPECT_TRUE(wasInPlay);
}

Copy CopyOf(PrefsDatabaseClass& db, const QString& name) { return ReadGameInFile(db, name); }

void ClickStock(TableHarness& h) { h.Click(h.PointOnPile(h.Game<HarnessPatience>()->stock)); }

// Lets the table's timers run until the file holds the game in play with these moves.
bool WaitForCopyWithMoves(TableHarness& h, const QString& name, int moves) {
  return QTest::qWaitFor([&] {
    PrefsDatabaseTesting::FinishWriting(h.Database());
    const Copy copy = CopyOf(h.Database(), name);
    return copy.inPlay && !copy.alsoSaved && copy.moves == moves;
  });
}

TEST(GameInPlayTest, EachMoveReachesTheFileAndItsEndReplacesTheCopyInOneCommit) {
  struct Case {
    const char* what;
    int saveGames;
    // How the game in play ends: by another deal of the same game, confirmed (counted
    // as lost), or of another game under the setting (saved or counted).
    bool sameGame;
    bool counted;
    bool saved;
  };
  const Case cases[] = {
      {"same game again", 2, true, true, false},
      {"other game, never save", 1, false, true, false},
      {"other game, always save", 0, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableHarness h;
    h.Prefs().SetSaveGames(c.saveGames);
    CommitWatch watch(h.Database().FilePath(), kPatience);
    ASSERT_TRUE(h.NewGame(kPatience, 5));
    EXPECT_FALSE(CopyOf(h.Database(), kPatience).present);  // a deal alone is no game yet
    ClickStock(h);
    ClickStock(h);
    ASSERT_EQ(h.Game()->mMoves->GetMoves(), 2);
    ASSERT_TRUE(WaitForCopyWithMoves(h, kPatience, 2));
    EXPECT_EQ(CopyOf(h.Database(), kPatience).deal, 5);

    if (c.sameGame) h.Answer(MessageDialog::Button::Action);
    h.NewGame(c.sameGame ? kPatience : kSorted, 6);
    // Let any write that was asked for come in: none may bring the ended game back.
    QTest::qWait(400);
    PrefsDatabaseTesting::FinishWriting(h.Database());
    EXPECT_EQ(h.Database().GetStats(kPatience).mTotal, c.counted ? 1 : 0);
    EXPECT_EQ(CopyOf(h.Database(), kPatience).present, c.saved);
    EXPECT_TRUE(h.Database().GameLeftInPlay().isEmpty());
    ExpectEndedInOneCommit(watch.States(), c.counted, c.saved);
  }
}

TEST(GameInPlayTest, AWinIsCountedAndItsCopyGoneAtOnce) {
  TableHarness h;
  CommitWatch watch(h.Database().FilePath(), kSorted);
  ASSERT_TRUE(h.NewGame(kSorted, 3));
  h.Click(QPoint(650, 450));
  ASSERT_TRUE(WaitForCopyWithMoves(h, kSorted, h.Game()->mMoves->GetMoves()));
  h.Table().GameAutoPlay();
  ASSERT_TRUE(h.Game()->mWon);
  QTest::qWait(400);
  PrefsDatabaseTesting::FinishWriting(h.Database());
  EXPECT_EQ(h.Database().GetStats(kSorted).mWins, 1);
  EXPECT_FALSE(CopyOf(h.Database(), kSorted).present);
  EXPECT_TRUE(h.Database().GameLeftInPlay().isEmpty());
  ExpectEndedInOneCommit(watch.States(), true, false);
  // A save asked for while the table was busy finds the game won: nothing is held.
  h.Table().SaveGame();
  EXPECT_FALSE(CopyOf(h.Database(), kSorted).present);
}

TEST(GameInPlayTest, AResumedGameIsTheGameInPlayAndUndoReachesTheFileToo) {
  TableHarness h;
  h.Prefs().SetShowGameLoadedMessage(false);
  ASSERT_TRUE(h.NewGame(kPatience, 8));
  ClickStock(h);
  ClickStock(h);
  h.Table().SaveGame();
  EXPECT_TRUE(h.Database().GameLeftInPlay().isEmpty());  // saved: its end is decided
  h.Game()->mStarted = false;  // dealt again without counting a loss
  ASSERT_TRUE(h.NewGame(kPatience, 9));
  ASSERT_EQ(h.Game()->mGameNumber, 8);
  // Its first copy takes the saved game's place.
  ASSERT_TRUE(WaitForCopyWithMoves(h, kPatience, 2));
  EXPECT_EQ(CopyOf(h.Database(), kPatience).undoEntries, 2);
  h.Table().GameUndo();
  ASSERT_TRUE(WaitForCopyWithMoves(h, kPatience, 1));
  EXPECT_EQ(CopyOf(h.Database(), kPatience).undoEntries, 1);
}

// Two moves that commute, undone and played again the other way round: the position and
// the length of the undo list are as before, the history is not. A run that ends untold
// here comes back with the history the player had.
TEST(GameInPlayTest, AResumeAfterAnUntoldEndUndoesThroughThePositionsThePlayerHad) {
  QTemporaryDir prefs;
  QStringList played;  // the table after each move of the history kept
  {
    TableHarness h(700, 500, prefs.path());
    ASSERT_TRUE(h.NewGame(kPatience, 1));
    auto* game = h.Game<HarnessPatience>();
    auto toFoundation = [&] { h.DragCard(game->tableau[1]->mTopCard, game->foundation[0]); };
    auto acrossTableau = [&] { h.DragCard(game->tableau[2]->mTopCard, game->tableau[5]); };
    played << h.TableText();
    toFoundation();
    const QString first = h.TableText();
    acrossTableau();
    const QString both = h.TableText();
    ASSERT_TRUE(WaitForCopyWithMoves(h, kPatience, 2));
    h.Table().GameUndo();
    h.Table().GameUndo();
    acrossTableau();
    played << h.TableText();
    ASSERT_NE(played.back(), first);
    toFoundation();
    ASSERT_EQ(h.TableText(), both);
    played << both;
    h.Click(h.PointOnPile(game->stock));
    played << h.TableText();
    ASSERT_TRUE(WaitForCopyWithMoves(h, kPatience, 3));
  }
  TableHarness h(700, 500, prefs.path());
  h.Prefs().SetShowGameLoadedMessage(false);
  TableClass::SettleGameLeftInPlay();
  ASSERT_TRUE(h.NewGame(kPatience, 2));
  ASSERT_EQ(h.Game()->mGameNumber, 1);
  for (int i = static_cast<int>(played.size()) - 1; i >= 0; --i) {
    EXPECT_EQ(h.TableText(), played[i]) << i;
    h.Table().GameUndo();
  }
}

// The clock of a game thought over reaches the file without a move, at most half a minute
// behind and at most twice a minute (each write is a transaction with its syncs); a move
// carries it at once.
TEST(GameInPlayTest, TheClockReachesTheFileTwiceAMinuteWhileThePlayerThinks) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kPatience, 4));
  ClickStock(h);
  ASSERT_TRUE(WaitForCopyWithMoves(h, kPatience, 1));
  sqlite3* file = nullptr;
  ASSERT_EQ(sqlite3_open_v2(h.Database().FilePath().toUtf8().constData(), &file, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_busy_timeout(file, 5000);
  auto fileSeconds = [file] {
    sqlite3_stmt* stmt = nullptr;
    int seconds = -1;
    if (sqlite3_prepare_v2(file, "SELECT Seconds FROM GameInPlay WHERE Record = 0", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      seconds = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return seconds;
  };
  const GameTimerClass& clock = *h.Game()->mTimer;
  int kept = fileSeconds();
  ASSERT_GE(kept, 0);
  int writes = 0;
  for (int i = 0; i < 120; ++i) {
    h.TickTimer(1);
    PrefsDatabaseTesting::FinishWriting(h.Database());
    const int now = fileSeconds();
    writes += now != kept;
    kept = now;
    EXPECT_LE(clock.mElapsedSeconds - kept, 30) << "after " << i + 1 << " s";
    EXPECT_LE(kept, clock.mElapsedSeconds);
  }
  EXPECT_LE(writes, 4);
  EXPECT_GE(writes, 3);
  h.TickTimer(10);
  ClickStock(h);
  ASSERT_TRUE(WaitForCopyWithMoves(h, kPatience, 2));
  EXPECT_EQ(fileSeconds(), clock.mElapsedSeconds);
  EXPECT_EQ(CopyOf(h.Database(), kPatience).seconds, clock.mElapsedSeconds);
  sqlite3_close(file);
}

// What the next start does with a game the last run left in play.
TEST(GameInPlayTest, TheNextStartCountsAGameLeftInPlayUnderNeverSaveAndOffersItOtherwise) {
  for (const int saveGames : {0, 1, 2}) {
    SCOPED_TRACE(saveGames);
    TableHarness h;
    ASSERT_TRUE(h.NewGame(kPatience, 1234));
    ClickStock(h);
    h.TickTimer(75);
    ClickStock(h);
    ASSERT_TRUE(WaitForCopyWithMoves(h, kPatience, 2));
    const int score = h.Game()->mScore->GetScore();
    // The run ends here, told nothing: its table is left as it is. It was last written
    // long ago, as far as the next start can tell.
    h.Prefs().SetSaveGames(saveGames);
    {
      PrefsDatabaseTesting::FinishWriting(h.Database());
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(h.Database().FilePath().toUtf8().constData(), &db), SQLITE_OK);
      sqlite3_busy_timeout(db, 5000);
      EXPECT_EQ(sqlite3_exec(db, "UPDATE GameInPlay SET Timestamp = '2026-01-02 03:04:05' WHERE Record = 0", nullptr,
                             nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(db);
    }

    TableClass::SettleGameLeftInPlay();
    TableClass::SettleGameLeftInPlay();  // a second start finds nothing more to do
    const StatClass stats = h.Database().GetStats(kPatience);
    EXPECT_TRUE(h.Database().GameLeftInPlay().isEmpty());
    if (saveGames == 1) {
      EXPECT_EQ(stats.mTotal, 1);
      EXPECT_EQ(stats.mWins, 0);
      EXPECT_EQ(stats.mTotalGameTime, 75);
      EXPECT_EQ(stats.mScore, score);
      EXPECT_FALSE(CopyOf(h.Database(), kPatience).present);
    } else {
      EXPECT_EQ(stats.mTotal, 0);
      const Copy kept = CopyOf(h.Database(), kPatience);
      EXPECT_TRUE(kept.present);
      EXPECT_EQ(kept.deal, 1234);
      EXPECT_EQ(kept.moves, 2);
      // Its message says when it was last played, not when the next start kept it.
      QByteArray block;
      QDateTime at;
      qint32 deal = 0;
      bool winnable = false;
      ASSERT_TRUE(h.Database().GetSaveGame(kPatience, block, at, deal, winnable, PrefsDatabaseClass::AfterRead::Leave));
      EXPECT_EQ(at, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    }
  }
}

// A release that knows nothing of the game in play, run on the file in between: a game it
// kept is kept, whatever an earlier run left behind, and nothing is counted for it.
TEST(GameInPlayTest, AGameAnotherReleaseKeptIsNeverCountedForAnEarlierRunsLeftovers) {
  enum class Left { AMarkAmongThePreferences, ACopyInPlay };
  for (const Left left : {Left::AMarkAmongThePreferences, Left::ACopyInPlay}) {
    SCOPED_TRACE(left == Left::ACopyInPlay ? "a copy in play" : "a mark");
    TableHarness h;
    ASSERT_TRUE(h.NewGame(kPatience, 77));
    ClickStock(h);
    ClickStock(h);
    ASSERT_TRUE(WaitForCopyWithMoves(h, kPatience, 2));
    const QByteArray kept = ReadGameInFile(h.Database(), kPatience).block;
    // The other release resumed the game (or dealt it again) and kept it at a stop.
    h.Database().SetSaveGame(kPatience, kept, 88, false);
    ASSERT_FALSE(ReadGameInFile(h.Database(), kPatience).inPlay);
    if (left == Left::ACopyInPlay) {
      // It found no saved game beside the copy this release left: the copy stays behind.
      PrefsDatabaseClass::InPlayStep step;
      step.whole = true;
      step.name = kPatience;
      step.gameNumber = 77;
      step.position = kept;
      h.Database().KeepGameInPlay(step);
      PrefsDatabaseTesting::FinishWriting(h.Database());
      ASSERT_TRUE(ReadGameInFile(h.Database(), kPatience).alsoSaved);
    } else {
      h.Database().SetPref(QStringLiteral("GameInPlay"), kPatience);
    }
    h.Prefs().SetSaveGames(1);

    TableClass::SettleGameLeftInPlay();
    EXPECT_EQ(h.Database().GetStats(kPatience).mTotal, 0);
    const Copy after = ReadGameInFile(h.Database(), kPatience);
    EXPECT_TRUE(after.present);
    EXPECT_FALSE(after.inPlay);
    EXPECT_EQ(after.deal, 88);
    EXPECT_FALSE(h.Database().HasEarlierInPlayMark());
  }
}

}  // namespace
