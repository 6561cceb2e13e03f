// The game in progress is in the file as it is played, and its end (a win, a loss, a
// save) replaces that copy in one commit; a run that ended without closing the game has
// it counted or resumed by the next start.
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include "engine/GameClass.h"
#include "engine/GameTimerClass.h"
#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

namespace {

const QString kPatience = QString::fromLatin1(HarnessPatience::kName);
const QString kSorted = QString::fromLatin1(HarnessPatience::kSortedName);

struct Copy {
  bool present = false;
  qint32 deal = 0;
  qint32 moves = -1;
};

// The saved game of name as the file holds it, left there.
Copy CopyOf(PrefsDatabaseClass& db, const QString& name) {
  Copy c;
  QByteArray block;
  QDateTime at;
  bool winnable = false;
  c.present = db.GetSaveGame(name, block, at, c.deal, winnable, PrefsDatabaseClass::AfterRead::Leave);
  if (c.present && block.size() >= 12) c.moves = qFromBigEndian<qint32>(block.constData() + 8);
  return c;
}

void ClickStock(TableHarness& h) { h.Click(h.PointOnPile(h.Game<HarnessPatience>()->stock)); }

// Lets the table's timers run until the file holds the game in play with these moves.
bool WaitForCopyWithMoves(TableHarness& h, const QString& name, int moves) {
  return QTest::qWaitFor([&] {
    h.Database().FinishKeepingGameInPlay();
    return h.Database().GameLeftInPlay() == name && CopyOf(h.Database(), name).moves == moves;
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
    h.Database().FinishKeepingGameInPlay();
    EXPECT_EQ(h.Database().GetStats(kPatience).mTotal, c.counted ? 1 : 0);
    EXPECT_EQ(CopyOf(h.Database(), kPatience).present, c.saved);
    EXPECT_TRUE(h.Database().GameLeftInPlay().isEmpty());
  }
}

TEST(GameInPlayTest, AWinIsCountedAndItsCopyGoneAtOnce) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kSorted, 3));
  h.Click(QPoint(650, 450));
  ASSERT_TRUE(WaitForCopyWithMoves(h, kSorted, h.Game()->mMoves->GetMoves()));
  h.Table().GameAutoPlay();
  ASSERT_TRUE(h.Game()->mWon);
  QTest::qWait(400);
  h.Database().FinishKeepingGameInPlay();
  EXPECT_EQ(h.Database().GetStats(kSorted).mWins, 1);
  EXPECT_FALSE(CopyOf(h.Database(), kSorted).present);
  EXPECT_TRUE(h.Database().GameLeftInPlay().isEmpty());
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
  EXPECT_EQ(h.Database().GameLeftInPlay(), kPatience);
  EXPECT_EQ(CopyOf(h.Database(), kPatience).moves, 2);
  h.Table().GameUndo();
  ASSERT_TRUE(WaitForCopyWithMoves(h, kPatience, 1));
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
    // The run ends here, told nothing: its table is left as it is.
    h.Prefs().SetSaveGames(saveGames);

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
    }
  }
}

}  // namespace
