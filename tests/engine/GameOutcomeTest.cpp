/*
 * Follows a game's outcome into the statistics, the saved games and the dialogs. The first tests
 * feed made-up outcomes to GameClass::SaveStats on a game without a table and compare the record
 * it leaves. The others play the harness games on a TableHarness, where the answer to a dialog is
 * given before the call that opens it. A click on the empty table is enough to start a game, and
 * only a started game leaves something behind when another is dealt.
 */
#include <gtest/gtest.h>

#include "tests/support/PrefsDatabaseTesting.h"
#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

namespace {

const QString kPatience = QString::fromLatin1(HarnessPatience::kName);
const QString kSorted = QString::fromLatin1(HarnessPatience::kSortedName);

// Statistics as counted by SaveStats, folded over a sequence of outcomes.
struct Outcome {
  // The initializers below are positional, so the order of these fields matters.
  bool won;
  bool usedUndo;
  bool winnable;
  int seconds;
  int moves;
  int score;
};

// The record lives in game.mStats from one outcome to the next, so each SaveStats builds on the
// one before. Passing an earlier result as start continues that record.
StatClass Fold(std::initializer_list<Outcome> outcomes, StatClass start = StatClass()) {
  GameClass game(QStringLiteral("Stats"));
  game.mScore = std::make_unique<GameScoreClass>();
  game.mMoves = std::make_unique<GameMovesClass>();
  game.mStats = start;
  for (const Outcome& o : outcomes) {
    game.mWon = o.won;
    game.mUsedUndo = o.usedUndo;
    game.mWinnable = o.winnable;
    game.mMoves->SetMoves(o.moves);
    game.mScore->SetScore(o.score);
    // The old timer is destroyed before the next is built; the assignment alone would have both
    // alive for a moment.
    game.mTimer.reset();
    game.mTimer = std::make_unique<GameTimerClass>();
    game.mTimer->SetTime(o.seconds);
    game.SaveStats();
  }
  return game.mStats;
}

TEST(SaveStatsTest, FirstWinAndFirstLoss) {
  // The only win so far is the shortest and the longest at once, so 95 seconds and 120 moves each
  // appear twice below.
  const StatClass win = Fold({{true, false, false, 95, 120, 30}});
  EXPECT_EQ(win.mTotal, 1);
  EXPECT_EQ(win.mWins, 1);
  EXPECT_EQ(win.mTotalWithoutUndo, 1);
  EXPECT_EQ(win.mWinnableGamesWins, 0);
  EXPECT_EQ(win.mCurrentStreak, 1);
  // Direction 2 is a run of wins, 1 a run of losses, and 0 means no run yet.
  EXPECT_EQ(win.mCurrentStreakDirection, 2);
  EXPECT_EQ(win.mLongestWinStreak, 1);
  EXPECT_EQ(win.mShortestWinTime, 95);
  EXPECT_EQ(win.mLongestWinTime, 95);
  EXPECT_EQ(win.mFewestWinMoves, 120);
  EXPECT_EQ(win.mMostWinMoves, 120);
  EXPECT_EQ(win.mHighestScore, 30);
  // The extremes of the score start at 0: 30 is not below it, so the lowest stays. For the loss
  // below, -52 is not above it, so the highest stays.
  EXPECT_EQ(win.mLowestScore, 0);

  const StatClass loss = Fold({{false, false, false, 70, 12, -52}});
  EXPECT_EQ(loss.mTotal, 1);
  EXPECT_EQ(loss.mWins, 0);
  EXPECT_EQ(loss.mCurrentStreakDirection, 1);
  EXPECT_EQ(loss.mLongestLossStreak, 1);
  EXPECT_EQ(loss.mTotalGameTime, 70);
  // The 70 seconds of a loss go into the total game time but into none of the win figures.
  EXPECT_EQ(loss.mTotalWinTime, 0);
  EXPECT_EQ(loss.mHighestScore, 0);
  EXPECT_EQ(loss.mLowestScore, -52);
  EXPECT_EQ(loss.mShortestWinTime, 0);
  EXPECT_EQ(loss.mFewestWinMoves, 0);
}

TEST(SaveStatsTest, StreaksExtremesAndFlags) {
  const Outcome W{true, false, false, 100, 50, 0}, L{false, false, false, 10, 5, 0};
  struct Step {
    Outcome outcome;
    int streak, direction;
  };
  StatClass s;
  // A change of direction restarts the streak at 1, while the longest streaks, 2 wins and 3
  // losses, outlast it.
  const Step steps[] = {{W, 1, 2}, {W, 2, 2}, {L, 1, 1}, {L, 2, 1}, {L, 3, 1}, {W, 1, 2}};
  for (const Step& step : steps) {
    s = Fold({step.outcome}, s);
    EXPECT_EQ(s.mCurrentStreak, step.streak);
    EXPECT_EQ(s.mCurrentStreakDirection, step.direction);
  }
  EXPECT_EQ(s.mLongestWinStreak, 2);
  EXPECT_EQ(s.mLongestLossStreak, 3);

  // Extremes move only on strictly better values; undo and winnable flags are counted.
  s = Fold({{true, true, true, 80, 60, 10}, {true, false, false, 80, 40, 5}, {true, false, false, 90, 60, 0}});
  // That fold began with a fresh record, so the 100-second wins of the steps play no part and the
  // longest win is 90.
  EXPECT_EQ(s.mShortestWinTime, 80);
  EXPECT_EQ(s.mLongestWinTime, 90);
  EXPECT_EQ(s.mFewestWinMoves, 40);
  EXPECT_EQ(s.mMostWinMoves, 60);
  EXPECT_EQ(s.mTotalWithoutUndo, 2);
  EXPECT_EQ(s.mWinnableGamesWins, 1);
  EXPECT_EQ(s.mHighestScore, 10);
  // The score of the last outcome replaces the one before; a sum would be 15.
  EXPECT_EQ(s.mScore, 0);

  // A record with no direction but games counted starts no streak.
  StatClass odd;
  odd.mTotal = 4;
  odd = Fold({W}, odd);
  EXPECT_EQ(odd.mCurrentStreak, 0);
  EXPECT_EQ(odd.mCurrentStreakDirection, 0);
}

// Plays the sorted test game to its win with automatic play.
void WinSorted(TableHarness& h, int32_t deal) {
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_TRUE(h.NewGame(kSorted, deal));
  h.Click(QPoint(650, 450));  // starts the clock
  h.TickTimer(12);
  h.Table().GameAutoPlay();
  ASSERT_TRUE(h.Game()->mWon);
}

TEST(GameOutcomeTest, AWinIsCountedAnnouncedAndQueued) {
  TableHarness h;
  WinSorted(h, 0);
  GameClass* game = h.Game();
  const StatClass stored = h.Database().GetStats(kSorted);
  EXPECT_EQ(stored.mTotal, 1);
  EXPECT_EQ(stored.mWins, 1);
  EXPECT_EQ(stored.mShortestWinTime, 12);
  // One move for each card that automatic play puts up.
  EXPECT_EQ(stored.mFewestWinMoves, 52);
  // The game starts at -52 and each card on a foundation adds 4, so the stored score is -52 + 208
  // = 156.
  EXPECT_EQ(stored.mScore, -52 + 52 * 4);
  ASSERT_FALSE(h.Dialogs().empty());
  EXPECT_EQ(h.Dialogs().back().message, QStringLiteral("You won Harness Sorted!"));
  EXPECT_EQ(h.Dialogs().back().explanation, QStringLiteral("Congratulations! This is your first win."));
  EXPECT_FALSE(h.Dialogs().back().cancelVisible);
  EXPECT_EQ(h.Finder().mSelected, QStringList{kSorted});
  EXPECT_EQ(h.Finder().mTab, 1);
  // The number of the deal just won waits here as a winnable game not yet synced.
  EXPECT_EQ(h.Database().GetUnsyncedWinnableGames(kSorted), QList<qint32>{game->mGameNumber});
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_FALSE(h.Window().mUndoEnabled);
  EXPECT_FALSE(h.Window().mAutoPlayEnabled);
  EXPECT_FALSE(game->mTimer->IsRunning());
  // A won game takes no more input.
  auto* sorted = h.Game<HarnessSorted>();
  h.Click(h.PointOnPile(sorted->foundation[0]));
  h.DoubleClick(h.PointOnPile(sorted->foundation[0]));
  EXPECT_EQ(sorted->mDoubleClicks, 0);
  EXPECT_EQ(sorted->mMouseUps, 1);  // the starting click only

  // The next win of a deal played by its number marks it won and is not queued.
  h.Database().AddWinnableGame(kSorted, 4711, false);
  h.Finder().mSelectedGame = kSorted;
  WinSorted(h, 4711);
  // The message counts wins of Harness Sorted, now two, while deal 4711 itself has been won once.
  EXPECT_EQ(h.Dialogs().back().explanation, QStringLiteral("You have won this game 2 times."));
  EXPECT_EQ(h.Database().GetWinnableGameWonCount(kSorted), 1);
  // Still the entry of the first win; deal 4711 added none.
  EXPECT_EQ(h.Database().GetUnsyncedWinnableGameCount(kSorted), 1);
  EXPECT_EQ(h.Database().GetStats(kSorted).mWinnableGamesWins, 1);
  EXPECT_GE(h.Finder().mStatisticsRefreshes, 1);
}

TEST(GameOutcomeTest, AWinIsShownOnceWhateverTheGameDoes) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kSorted, 3));
  auto* game = h.Game<HarnessSorted>();
  // Everything but the king of spades by double clicks, then the last card by hand with
  // automatic play after every release switched on.
  for (auto* pile : game->tableau)
    while (pile->GetNumCards(kAllFaces) > (pile == game->tableau[3] ? 1 : 0)) h.DoubleClick(h.PointOnPile(pile));
  // The piles are emptied in order and an ace takes the first empty foundation, so the fourth
  // pile's suit ends up on the fourth foundation.
  ASSERT_EQ(game->foundation[3]->GetNumCards(kAllFaces), 12);
  h.Prefs().SetAlwaysAutoPlay(true);
  h.DragCard(game->tableau[3]->mTopCard, game->foundation[3]);
  ASSERT_TRUE(game->mWon);
  // The winning release is not followed by automatic play, even with the preference on.
  EXPECT_EQ(game->mAutoPlayCalls, 0);
  // All foundations are still full, so this reaches ShowWin a second time; the dialog, the count
  // and the finder must stay at one.
  game->CheckForWin();  // a game that tests for its win again
  EXPECT_EQ(h.DialogMessages().count(QStringLiteral("You won Harness Sorted!")), 1);
  EXPECT_EQ(h.Database().GetStats(kSorted).mTotal, 1);
  EXPECT_EQ(h.Finder().mOpenCount, 1);
}

TEST(GameOutcomeTest, LeavingAGameInProgress) {
  struct Case {
    const char* what;
    bool sameGame;
    int saveGames;
    // Without a value no dialog is expected, and the test checks that none came.
    std::optional<MessageDialog::Button> answer;
    // The game left is counted as lost, kept as a saved game, or still on the table because the
    // player cancelled.
    bool counted, saved, stays;
  };
  // Setting 0 saves without asking, 1 counts a loss without asking, and 2 asks. Action means
  // different things in the two dialogs: it gives the game up when the same game is dealt again,
  // and saves it when another is chosen.
  const Case cases[] = {
      {"same game, confirmed", true, 2, MessageDialog::Button::Action, true, false, false},
      {"same game, cancelled", true, 2, MessageDialog::Button::Cancel, false, false, true},
      {"other game, always save", false, 0, std::nullopt, false, true, false},
      {"other game, never save", false, 1, std::nullopt, true, false, false},
      {"other game, asked: save", false, 2, MessageDialog::Button::Action, false, true, false},
      {"other game, asked: don't save", false, 2, MessageDialog::Button::Alternate, true, false, false},
      {"other game, asked: cancel", false, 2, MessageDialog::Button::Cancel, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableHarness h;
    h.Prefs().SetSaveGames(c.saveGames);
    ASSERT_TRUE(h.NewGame(kPatience, 1));
    // Starts the game; without this click there would be nothing to ask, count or save.
    h.Click(QPoint(650, 450));
    if (c.answer) h.Answer(*c.answer);
    // The capitals show that the same game is recognised without regard to case, while the message
    // repeats the name as it was asked for.
    h.NewGame(c.sameGame ? QStringLiteral("HARNESS PATIENCE") : kSorted, 2);
    EXPECT_EQ(h.Dialogs().size(), c.answer ? 1u : 0u);
    if (c.answer && c.sameGame) {
      EXPECT_EQ(h.Dialogs()[0].message, QStringLiteral("Are you sure you want to play a new game of HARNESS PATIENCE?"));
    }
    if (c.answer && !c.sameGame) {
      EXPECT_EQ(h.Dialogs()[0].message, QStringLiteral("Do you want to save Harness Patience before starting a different game?"));
    }
    EXPECT_EQ(h.Database().GetStats(kPatience).mTotal, c.counted ? 1 : 0);
    QByteArray block;
    QDateTime at;
    qint32 deal = 0;
    bool winnable = false;
    EXPECT_EQ(h.Database().GetSaveGame(kPatience, block, at, deal, winnable), c.saved);
    // Deal 1 is still on the table only if the player stayed; the new game would be deal 2.
    EXPECT_EQ(h.Game()->mGameNumber == 1, c.stays);
  }
}

TEST(GameOutcomeTest, AGameNeverStartedLeavesNoTrace) {
  TableHarness h;
  ASSERT_TRUE(h.NewGame(kPatience, 1));
  h.NewGame(kSorted, 1);
  // The deal was never touched, so leaving it asks nothing and counts no loss.
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_EQ(h.Database().GetStats(kPatience).mTotal, 0);
}

TEST(GameOutcomeTest, ADealReadsTheStatisticsOnceAndSeesTheLossItCounted) {
  TableHarness h;
  h.Prefs().SetSaveGames(1);  // the game left is counted as lost, asking nothing
  // Taken as a base, because only the reads made by the deal itself matter.
  const int before = PrefsDatabaseTesting::StatsReads(h.Database());
  ASSERT_TRUE(h.NewGame(kPatience, 1));
  EXPECT_EQ(PrefsDatabaseTesting::StatsReads(h.Database()) - before, 1);
  h.Click(QPoint(650, 450));  // starts the game
  const int second = PrefsDatabaseTesting::StatsReads(h.Database());
  ASSERT_TRUE(h.NewGame(kPatience, 2));
  EXPECT_EQ(PrefsDatabaseTesting::StatsReads(h.Database()) - second, 1);
  // The record read is the one the loss was written to.
  EXPECT_EQ(h.Game()->mStats.mTotal, 1);
  // The copy held by the new game must match the file, or its next SaveStats would build on a
  // stale record.
  EXPECT_EQ(h.Game()->mStats, h.Database().GetStats(kPatience));
}

TEST(GameOutcomeTest, ScoreFollowsTheStoredTotalAndTheDisplayChoice) {
  TableHarness h;
  StatClass stats;
  stats.mScore = 100;
  h.Database().SetStats(kPatience, stats);
  ASSERT_TRUE(h.NewGame(kPatience, 1));
  // The stored total of 100 plus the opening -52.
  EXPECT_EQ(h.Window().mScoreText, QStringLiteral("48"));
  h.Prefs().SetShowScoreCumulative(false);
  h.Game()->mScore->UpdateDisplay();
  EXPECT_EQ(h.Window().mScoreText, QStringLiteral("-52"));
  auto* game = h.Game<HarnessPatience>();
  h.DragCard(game->tableau[1]->mTopCard, game->foundation[0]);
  // The top card of that pile is an ace in deal 1, so the empty foundation takes it and the score
  // rises by 4.
  EXPECT_EQ(h.Window().mScoreText, QStringLiteral("-48"));
  // Clears the running score and moves of the game on the table as well as the stored record.
  h.Game()->ClearStats();
  EXPECT_EQ(h.Game()->mScore->GetScore(), 0);
  EXPECT_EQ(h.Game()->mMoves->GetMoves(), 0);
  EXPECT_EQ(h.Database().GetStats(kPatience), StatClass());
}

}  // namespace
