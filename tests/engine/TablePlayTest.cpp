#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/PlaceholderClass.h"
#include "engine/GameFactory.h"
#include "tests/engine/HarnessPatience.h"
#include "tests/harness/TableHarness.h"

namespace {

// Deal 1 of the test game:
//   tableau 0..5: 10C | [8S] AC | [8D] [10H] 4H | [7H] [AS] [5D] QH | [7D] [3H] [2C] [JD] 4S
//                 | [AH] [KH] [9D] [4D] [AD] 5S;  stock top KD.
class TablePlayTest : public ::testing::Test {
 protected:
  void SetUp() override { Deal(); }
  void Deal() {
    ASSERT_TRUE(h.NewGame(QString::fromLatin1(HarnessPatience::kName), 1));
    game = h.Game<HarnessPatience>();
    ASSERT_NE(game, nullptr);
  }
  // The ace of clubs from tableau 1 to the first foundation.
  void PlayAceOfClubs() { h.DragCard(game->tableau[1]->mTopCard, game->foundation[0]); }

  TableHarness h;
  HarnessPatience* game = nullptr;
};

TEST_F(TablePlayTest, NewGameDealsAndLabelsTheWindow) {
  EXPECT_EQ(h.Window().mTitle, QStringLiteral("Harness Patience - Deal #1"));
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("31"));
  EXPECT_EQ(h.Window().mScoreText, QStringLiteral("-52"));
  EXPECT_EQ(h.Window().mRulesText, QStringLiteral("<b>Harness Patience</b> rules."));
  EXPECT_EQ(h.Window().mCheckedCardSize, 2);
  EXPECT_FALSE(h.Window().mUndoEnabled);
  EXPECT_TRUE(h.Window().mAutoPlayEnabled);
  EXPECT_TRUE(game->mWinnable);
  EXPECT_FALSE(game->mStarted);
  EXPECT_EQ(TableHarness::PileText(game->tableau[2]), QStringLiteral("[8D] [10H] 4H"));
  EXPECT_EQ(h.Database().GetPref(QStringLiteral("CurrentGame")).toString(), QStringLiteral("Harness Patience"));
  EXPECT_EQ(h.Database().GetRecentGames().value(0), QStringLiteral("Harness Patience"));
  // The same deal number deals the same cards; 0 draws a random number and no winnable flag.
  const QString first = h.TableText();
  h.NewGame(QStringLiteral("harness patience"), 1);
  EXPECT_EQ(h.TableText(), first);
  h.NewGame(QString::fromLatin1(HarnessPatience::kName), 0);
  EXPECT_FALSE(h.Game()->mWinnable);
  EXPECT_GE(h.Game()->mGameNumber, 1);
  EXPECT_LE(h.Game()->mGameNumber, 999999999);
}

TEST_F(TablePlayTest, UnknownGameChangesNothing) {
  const QString before = h.TableText();
  EXPECT_FALSE(h.Table().NewGame(QStringLiteral("No Such Patience"), 0));
  EXPECT_EQ(h.Game(), game);
  EXPECT_EQ(h.TableText(), before);
}

TEST_F(TablePlayTest, AMoveFollowsTheProtocolOrder) {
  h.Window().mLog.clear();
  PlayAceOfClubs();
  EXPECT_EQ(TableHarness::PileText(game->foundation[0]), QStringLiteral("AC"));
  EXPECT_EQ(TableHarness::PileText(game->tableau[1]), QStringLiteral("8S"));  // turned up
  // Snapshot (Undo on) before the move is counted, the count before the score.
  const QStringList log = h.Window().mLog;
  const auto undo = log.indexOf(QStringLiteral("undo:on"));
  const auto moves = log.indexOf(QStringLiteral("moves:1"));
  const auto score = log.indexOf(QStringLiteral("score:-48"));
  ASSERT_GE(undo, 0);
  EXPECT_LT(undo, moves);
  EXPECT_LT(moves, score);
  ASSERT_EQ(game->mUndo.size(), 1u);
  // The snapshot holds the position before the drop: the ace on its tableau pile.
  int recorded = 0;
  for (const UndoCardClass& c : game->mUndo[0].deck.mUndoDeck)
    if (c.mRank == 1 && c.mSuit == 1) {
      EXPECT_EQ(c.mStackID, game->tableau[1]->mStackID);
      EXPECT_EQ(c.mStackOrder, 1);
      ++recorded;
    }
  EXPECT_EQ(recorded, 1);
  EXPECT_TRUE(game->mStarted);
}

TEST_F(TablePlayTest, RefusedDropReturnsTheCards) {
  h.DragCard(game->tableau[2]->mTopCard, game->tableau[0]);  // 4H on 10C: refused
  EXPECT_EQ(TableHarness::PileText(game->tableau[2]), QStringLiteral("[8D] [10H] 4H"));
  EXPECT_EQ(TableHarness::PileText(game->tableau[0]), QStringLiteral("10C"));
  EXPECT_EQ(h.Table().mDragStack, nullptr);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
}

TEST_F(TablePlayTest, DropsAreTriedFromTheLargestOverlap) {
  // The ace fits both empty foundations; whichever it overlaps more takes it.
  struct Case {
    int offsetFromFirst;
    int expectedFoundation;
  };
  for (const Case c : {Case{20, 0}, Case{40, 1}}) {
    SCOPED_TRACE(c.offsetFromFirst);
    CardClass* ace = game->tableau[1]->mTopCard;
    const QPoint from = h.PointOnCard(ace);
    const QPoint landing(game->foundation[0]->mPosX + c.offsetFromFirst, game->foundation[0]->mPosY);
    h.DragTo(from, from + landing - QPoint(ace->mPosX, ace->mPosY));
    EXPECT_EQ(game->foundation[static_cast<size_t>(c.expectedFoundation)]->mTopCard, ace);
    h.Table().GameUndo();
    EXPECT_EQ(game->tableau[1]->mTopCard->mRank, 1);
  }
}

TEST_F(TablePlayTest, OverlapListIsOrderedByArea) {
  CardClass* ace = game->tableau[1]->mTopCard;
  const QPoint from = h.PointOnCard(ace);
  h.Press(from);
  const QPoint landing(game->foundation[0]->mPosX + 40, game->foundation[0]->mPosY + 5);
  h.Drag(from + landing - QPoint(ace->mPosX, ace->mPosY));
  std::vector<StackClass*> piles;
  h.Table().GetStacksOverlappedByDragStack(piles);
  ASSERT_EQ(piles.size(), 2u);
  EXPECT_EQ(piles[0], game->foundation[0]);
  EXPECT_EQ(piles[1], game->foundation[1]);
  h.Release(from);
}

TEST_F(TablePlayTest, UndoReturnsToTheFirstPositionAndRestartToo) {
  const QString dealt = h.TableText();
  PlayAceOfClubs();
  h.Click(h.PointOnPile(game->stock));                        // KD to the waste
  h.DragCard(game->tableau[2]->mTopCard, game->tableau[5]);   // 4H on 5S
  ASSERT_EQ(TableHarness::PileText(game->tableau[5]), QStringLiteral("[AH] [KH] [9D] [4D] [AD] 5S 4H"));
  ASSERT_EQ(game->mUndo.size(), 3u);
  EXPECT_EQ(game->mMoves->GetMoves(), 3);

  for (int i = 0; i < 3; ++i) h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(game->mScore->GetScore(), -52);
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_FALSE(h.Window().mUndoEnabled);
  EXPECT_TRUE(game->mUsedUndo);
  EXPECT_EQ(h.Window().mTitle, QStringLiteral("Harness Patience - Deal #1"));
  for (auto& stack : h.Table().mStacks) {  // orders renumbered without gaps
    int order = 0;
    for (CardClass* c : TableHarness::Cards(stack.get())) EXPECT_EQ(c->mStackOrder, order++);
  }
  h.Table().GameUndo();  // nothing left to undo
  EXPECT_EQ(h.TableText(), dealt);

  PlayAceOfClubs();
  h.Click(h.PointOnPile(game->stock));
  h.TickTimer(9);
  EXPECT_EQ(game->mTimer->mElapsedSeconds, 9);
  h.Answer(MessageDialog::Button::Cancel);
  h.Table().GameRestart();
  EXPECT_NE(h.TableText(), dealt);
  h.Table().GameRestart();  // confirmed
  EXPECT_EQ(h.Dialogs().back().message, QStringLiteral("Restart this game from the beginning?"));
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_EQ(game->mTimer->mElapsedSeconds, 0);
  EXPECT_EQ(game->mScore->GetScore(), -52);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("31"));
}

TEST_F(TablePlayTest, RestartWithoutMovesOnlyResetsTheClock) {
  h.Click(QPoint(650, 450));  // starts the game, moves nothing
  h.TickTimer(5);
  const QString before = h.TableText();
  h.Table().GameRestart();
  EXPECT_EQ(game->mTimer->mElapsedSeconds, 0);
  EXPECT_EQ(h.TableText(), before);
  EXPECT_FALSE(game->mUsedUndo);
}

TEST_F(TablePlayTest, AnUndoThatDoesNotFitLeavesTheGameAsItWas) {
  PlayAceOfClubs();
  const QString before = h.TableText();
  struct Case {
    const char* what;
    std::function<void(UndoSnapshot&)> damage;
  };
  const Case cases[] = {
      {"card missing", [](UndoSnapshot& s) { s.deck.mUndoDeck.pop_back(); }},
      {"no such pile", [](UndoSnapshot& s) { s.deck.mUndoDeck[3].mStackID = 99; }},
      {"dragged pile", [](UndoSnapshot& s) { s.deck.mUndoDeck[3].mStackID = -1; }},
      {"card twice", [](UndoSnapshot& s) { s.deck.mUndoDeck[3] = s.deck.mUndoDeck[4]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UndoSnapshot damaged = game->mUndo.back();
    c.damage(damaged);
    game->mUndo.push_back(damaged);
    h.Table().GameUndo();
    EXPECT_EQ(h.Game(), game);
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(game->mUndo.size(), 1u);
  }
  h.Table().GameUndo();  // the real snapshot still works
  EXPECT_EQ(game->tableau[1]->mTopCard->mRank, 1);
}

TEST_F(TablePlayTest, PileIdsAreCreationIndices) {
  for (size_t i = 0; i < h.Table().mStacks.size(); ++i) EXPECT_EQ(h.Table().mStacks[i]->mStackID, int(i));
  EXPECT_EQ(h.Table().GetStackFromID(11), game->tableau[5]);
  // Piles of one kind share one placeholder, so a size change or re-tint reaches them all.
  EXPECT_EQ(game->foundation[0]->mPlaceholder, game->foundation[3]->mPlaceholder);
  EXPECT_NE(game->foundation[0]->mPlaceholder, game->tableau[0]->mPlaceholder);
  EXPECT_EQ(h.Table().GetStackFromID(12), nullptr);
  EXPECT_EQ(h.Table().GetStackFromID(-1), nullptr);
}

TEST_F(TablePlayTest, DoubleClicksAreTimedAndPlacedByTheReleases) {
  h.SetPressGap(0);
  const QPoint spot(650, 450);  // bare table
  struct Case {
    int ticks, dx, dy;
    bool doubleClick;
  };
  const Case cases[] = {{12, 0, 0, true}, {30, 0, 0, true}, {31, 0, 0, false},  {0, 5, 5, true},
                        {0, 6, 0, false}, {0, 0, -6, false}, {0, -5, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ticks << " ticks, " << c.dx << "," << c.dy);
    h.Advance(1000);
    h.Click(spot);
    const int before = game->mDoubleClicks;
    h.Press(spot + QPoint(c.dx, c.dy));
    h.Advance(c.ticks);
    h.Release(spot + QPoint(c.dx, c.dy));
    EXPECT_EQ(game->mDoubleClicks - before, c.doubleClick ? 1 : 0);
  }
  // Three quick releases make two double clicks.
  h.Advance(1000);
  const int before = game->mDoubleClicks;
  for (int i = 0; i < 3; ++i) h.Click(spot);
  EXPECT_EQ(game->mDoubleClicks - before, 2);
}

TEST_F(TablePlayTest, DoubleClickPlaysToAFoundationOrLeavesNoUndo) {
  h.DoubleClick(h.PointOnPile(game->tableau[0]));  // 10C: nowhere to go
  EXPECT_TRUE(game->mUndo.empty());
  h.DoubleClick(h.PointOnPile(game->tableau[1]));  // AC
  EXPECT_EQ(TableHarness::PileText(game->foundation[0]), QStringLiteral("AC"));
  EXPECT_EQ(game->mUndo.size(), 1u);
}

TEST_F(TablePlayTest, ContextualClickGoesStraightToTheDoubleClick) {
  h.RightClick(h.PointOnPile(game->tableau[1]));
  EXPECT_EQ(TableHarness::PileText(game->foundation[0]), QStringLiteral("AC"));
  EXPECT_EQ(game->mDoubleClicks, 1);
  EXPECT_FALSE(game->mStarted);  // no press handling
  EXPECT_TRUE(h.Press(QPoint(650, 450)));  // and no click cycle left open
}

TEST_F(TablePlayTest, ClickLockPicksUpCarriesAndDrops) {
  h.Prefs().SetUseClickLock(true);
  CardClass* ace = game->tableau[1]->mTopCard;
  // First click on nothing: back to idle.
  h.Click(QPoint(650, 450));
  EXPECT_FALSE(h.Table().CheckForClickLockCycle());
  // First click on the ace: holding, nothing lifted or dropped yet.
  h.Click(h.PointOnCard(ace));
  EXPECT_TRUE(h.Table().CheckForClickLockCycle());
  EXPECT_EQ(game->tableau[1]->mTopCard, ace);
  EXPECT_EQ(game->mMouseUps, 0);
  // Moving with the button up lifts the card and carries it.
  const QPoint over = h.PointOnPile(game->foundation[0]);
  h.Move(over - QPoint(3, 3));
  h.Move(over);
  ASSERT_NE(h.Table().mDragStack, nullptr);
  EXPECT_EQ(h.Table().mDragStack->mBottomCard, ace);
  // The second click drops it.
  h.Click(over);
  EXPECT_EQ(game->foundation[0]->mTopCard, ace);
  EXPECT_FALSE(h.Table().CheckForClickLockCycle());
  EXPECT_EQ(h.Table().mDragStack, nullptr);
  EXPECT_EQ(game->mMouseUps, 1);
}

TEST_F(TablePlayTest, ClickLockExitReturnsHeldCards) {
  h.Prefs().SetUseClickLock(true);
  CardClass* four = game->tableau[2]->mTopCard;
  h.Click(h.PointOnCard(four));
  h.Exit();  // before any move: nothing happens
  EXPECT_TRUE(h.Table().CheckForClickLockCycle());
  h.Move(QPoint(400, 300));
  ASSERT_NE(h.Table().mDragStack, nullptr);
  h.Exit();
  EXPECT_EQ(h.Table().mDragStack, nullptr);
  EXPECT_EQ(game->tableau[2]->mTopCard, four);
  EXPECT_FALSE(h.Table().CheckForClickLockCycle());
}

TEST_F(TablePlayTest, NewGameLoadAndUndoStartFromASettledTable) {
  h.Prefs().SetUseClickLock(true);
  PlayAceOfClubs();  // click lock: press+drag+release leaves it held
  ASSERT_TRUE(h.Table().CheckForClickLockCycle());
  h.Table().GameUndo();
  EXPECT_FALSE(h.Table().CheckForClickLockCycle());
  EXPECT_EQ(h.Table().mDragStack, nullptr);
  EXPECT_EQ(game->tableau[1]->mTopCard->mRank, 1);

  h.Click(h.PointOnCard(game->tableau[1]->mTopCard));
  h.Move(QPoint(400, 300));
  ASSERT_NE(h.Table().mDragStack, nullptr);
  h.NewGame(QString::fromLatin1(HarnessPatience::kName), 2);  // confirmed: counts a loss
  EXPECT_FALSE(h.Table().CheckForClickLockCycle());
  EXPECT_EQ(h.Table().mDragStack, nullptr);
  // The next click is a first click again and reaches the new game.
  auto* fresh = h.Game<HarnessPatience>();
  h.Click(h.PointOnCard(fresh->tableau[0]->mTopCard));
  EXPECT_TRUE(h.Table().CheckForClickLockCycle());
}

TEST_F(TablePlayTest, AMessageDuringAPressDoesNotLockTheTable) {
  game->mExtraData = 1;  // the one redeal is used
  h.Table().RedealStackToStack(game->stock, game->waste, kFaceUp);
  h.Press(h.PointOnPile(game->stock));  // "only once": a message inside the press
  EXPECT_EQ(h.DialogMessages().back(), QStringLiteral("The stock can only be redealt once."));
  h.Release(h.PointOnPile(game->stock));
  EXPECT_TRUE(h.Press(QPoint(650, 450)));
  h.Release(QPoint(650, 450));
  EXPECT_FALSE(h.Window().mModalDialogIsShowing);
}

TEST_F(TablePlayTest, StockDealsAndRedealsWithItsHelpText) {
  h.Move(h.PointOnPile(game->stock));
  EXPECT_EQ(h.Window().mStackText, QStringLiteral("Stock: Deals one card to the waste; 1 redeal left."));
  for (int i = 0; i < 31; ++i) h.Click(h.PointOnPile(game->stock));
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));
  EXPECT_EQ(game->waste->GetNumCards(kAllFaces), 31);
  h.Click(h.PointOnPile(game->stock));  // the redeal
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("31"));
  EXPECT_EQ(game->stock->mTopCard->mRank, 13);  // KD, the first card dealt, on top again
  EXPECT_EQ(game->stock->mTopCard->mFace, kFaceDown);
  EXPECT_EQ(game->stock->mPlaceholder->mPlaceholder, 18);  // no redeal left: no picture
  h.Move(h.PointOnPile(game->stock));
  EXPECT_EQ(h.Window().mStackText, QStringLiteral("Stock: Deals one card to the waste; 0 redeal left."));
  h.Move(QPoint(650, 450));
  EXPECT_EQ(h.Window().mStackText, QString());
  // Animations wait for their frames: a few sleeps per move, never a spin.
  EXPECT_GT(h.Sleeps(), 0);
  EXPECT_LE(h.Sleeps(), 32 * 6);
}

TEST_F(TablePlayTest, CardSizeChangeRelaysThePilesAndIsStoredForTheGame) {
  const int smallX = game->tableau[1]->mPosX;
  h.Table().ChangeCardSize(3);
  EXPECT_EQ(h.Table().GetCardWidth(), 71);
  EXPECT_EQ(game->tableau[1]->mPosX, 10 + 71 + 14);
  EXPECT_NE(game->tableau[1]->mPosX, smallX);
  EXPECT_EQ(game->tableau[1]->mTopCard->mWidth, 71);
  EXPECT_EQ(game->tableau[1]->mTopCard->mPosX, game->tableau[1]->mPosX);
  EXPECT_EQ(h.Window().mCheckedCardSize, 3);
  EXPECT_EQ(h.Database().GetCardSize(QString::fromLatin1(HarnessPatience::kName)), 3);
  h.NewGame(QString::fromLatin1(HarnessPatience::kName), 4);  // not started: no question
  EXPECT_EQ(h.Table().mCardSize, 3);
  EXPECT_EQ(h.Game<HarnessPatience>()->tableau[0]->mTopCard->mWidth, 71);
  // Another game keeps its own (default) size.
  h.NewGame(QString::fromLatin1(HarnessPatience::kSortedName), 4);
  EXPECT_EQ(h.Table().mCardSize, 2);
}

TEST_F(TablePlayTest, ADialogOverTheWindowRefusesANewGame) {
  h.Window().mModalDialogIsShowing = true;
  EXPECT_TRUE(h.Table().NewGame(QString::fromLatin1(HarnessPatience::kSortedName), 0));
  EXPECT_EQ(h.Game(), game);
  EXPECT_EQ(h.Beeps(), 1);
  h.Window().mModalDialogIsShowing = false;
}

TEST_F(TablePlayTest, ACardOnNoPileFliesFromWhereItLay) {
  CardClass* king = game->stock->mTopCard;
  game->stock->RemoveCard(king);
  king->mStack = nullptr;  // parked on no pile, as some exchanges do
  h.Table().MoveCardToStackAnimated(king, game->waste, kFaceUp);
  h.Table().FlipBuffer();
  EXPECT_EQ(TableHarness::PileText(game->waste), QStringLiteral("KD"));
  EXPECT_EQ(game->stock->GetNumCards(kAllFaces), 30);
  EXPECT_EQ(king->GetStack(), game->waste);
}

TEST_F(TablePlayTest, ARunMovedByTheGameLandsInTheTargetsFan) {
  // 4H flies alone (its pile turns the 10H up), then 10C carries it along as one run.
  h.Table().MoveStackToStackAnimated(game->tableau[2]->mTopCard, game->tableau[0]);
  h.Table().MoveStackToStackAnimated(game->tableau[0]->mBottomCard, game->tableau[2]);
  h.Table().FlipBuffer();
  EXPECT_EQ(TableHarness::PileText(game->tableau[2]), QStringLiteral("[8D] 10H 10C 4H"));
  EXPECT_TRUE(game->tableau[0]->IsEmpty());
  EXPECT_EQ(h.Table().mDragStack, nullptr);
  const std::vector<CardClass*> cards = TableHarness::Cards(game->tableau[2]);
  for (size_t i = 1; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->mPosX, game->tableau[2]->mPosX);
    EXPECT_EQ(cards[i]->mStackOrder, static_cast<int>(i));
  }
  EXPECT_EQ(cards[3]->mPosY - cards[2]->mPosY, RoundPx(cards[2]->mHeight * 0.26));
  EXPECT_EQ(h.Screen().pixelColor(cards[3]->mPosX + 30, cards[3]->mPosY + 60), QColor(250, 250, 240));
  // Nothing stays selected: the next press and drag lift nothing.
  h.DragTo(QPoint(5, 480), QPoint(30, 480));
  EXPECT_EQ(TableHarness::PileText(game->tableau[2]), QStringLiteral("[8D] 10H 10C 4H"));
}

TEST_F(TablePlayTest, TheScreenShowsTheTable) {
  const QImage& screen = h.Screen();
  ASSERT_FALSE(screen.isNull());
  const QColor table = h.Prefs().GetBackgroundColor();
  EXPECT_EQ(screen.pixelColor(690, 490), table);
  const CardClass* ten = game->tableau[0]->mTopCard;
  EXPECT_NE(screen.pixelColor(ten->mPosX + 30, ten->mPosY + 60), table);
}

// The table draws again only what a click changed: after each kind of move the screen
// must still be exactly the whole table drawn afresh.
TEST_F(TablePlayTest, AfterEveryMoveTheScreenIsTheWholeTableDrawnAfresh) {
  auto expectFresh = [&](const char* step) {
    const QImage shown = h.Screen();
    h.Table().Draw(true);
    EXPECT_TRUE(shown == h.Screen()) << step;
  };
  CardClass* four = game->tableau[2]->mTopCard;
  h.DragTo(h.PointOnCard(four), h.PointOnCard(four));
  expectFresh("dropped where lifted");
  h.DragTo(h.PointOnCard(four), QPoint(600, 420));
  expectFresh("refused drop, flown back");
  PlayAceOfClubs();
  expectFresh("played to a foundation, the pile under it turned");
  h.Click(h.PointOnPile(game->stock));
  expectFresh("stock click");
  h.Click(QPoint(650, 450));
  expectFresh("click on the bare table");
  h.DoubleClick(h.PointOnCard(game->tableau[0]->mTopCard));
  expectFresh("double click");
  h.Table().GameUndo();
  expectFresh("undo");
}

TEST_F(TablePlayTest, ACardDroppedWhereItWasLiftedDoesNotFly) {
  CardClass* four = game->tableau[2]->mTopCard;
  const QPoint at = h.PointOnCard(four);
  ASSERT_TRUE(h.Press(at));
  h.Drag(at + QPoint(20, 15));
  h.Drag(at);
  const int sleeps = h.Sleeps();
  h.Release(at);
  EXPECT_EQ(h.Sleeps(), sleeps);  // no animation frame
  EXPECT_EQ(game->tableau[2]->mTopCard, four);
  EXPECT_EQ(h.Table().mDragStack, nullptr);
  // Let go anywhere else, it flies home.
  ASSERT_TRUE(h.Press(at));
  h.Drag(at + QPoint(20, 15));
  h.Release(at + QPoint(20, 15));
  EXPECT_GT(h.Sleeps(), sleeps);
  EXPECT_EQ(game->tableau[2]->mTopCard, four);
}

// A click shows what it changed once: the press its own move, and a release that moved
// nothing shows nothing again (a whole-table repaint before).
TEST_F(TablePlayTest, AReleaseThatMovedNothingShowsNothingAgain) {
  auto pressShowsTheTable = [&](QPoint at, const char* step) {
    ASSERT_TRUE(h.Press(at)) << step;
    const QImage shown = h.Screen();
    h.Table().Draw(true);
    EXPECT_TRUE(shown == h.Screen()) << step;
    const int flips = h.Flips();
    h.Release(at);
    EXPECT_EQ(h.Flips(), flips) << step;
  };
  pressShowsTheTable(h.PointOnPile(game->stock), "stock click");
  EXPECT_EQ(game->waste->GetNumCards(kAllFaces), 1);
  pressShowsTheTable(h.PointOnCard(game->tableau[2]->mTopCard), "click on a card that stays");
  pressShowsTheTable(QPoint(650, 450), "click on the bare table");
}

// A flight starts from what the screen shows: no frame draws the cards again where they
// were let go.
TEST_F(TablePlayTest, AFlightShowsNoFrameWhereTheCardsAlreadyAre) {
  CardClass* ace = game->tableau[1]->mTopCard;
  const QPoint at = h.PointOnCard(ace);
  ASSERT_TRUE(h.Press(at));
  h.Drag(at + QPoint(40, 30));
  h.Drag(at + QPoint(90, 60));
  ASSERT_NE(h.Table().mDragStack, nullptr);
  const QPoint letGo(h.Table().mDragStack->mPosX, h.Table().mDragStack->mPosY);
  const int flips = h.Flips();
  int frames = 0;
  h.OnYield([&] {
    if (!h.Table().mDragStack) return;
    if (QPoint(h.Table().mDragStack->mPosX, h.Table().mDragStack->mPosY) == letGo)
      EXPECT_EQ(h.Flips(), flips);
    else
      ++frames;
  });
  h.Release(at + QPoint(90, 60));  // nowhere it fits: home again
  h.OnYield({});
  EXPECT_GT(frames, 0);
  EXPECT_EQ(game->tableau[1]->mTopCard, ace);
}

// A flight's frames come at the steps of the tick counter: the first one when the tick
// that runs at the release ends, however little of it is left, then one at each step, each
// where the ticks elapsed put the cards; the last one lands five ticks after the release.
TEST_F(TablePlayTest, AFlightsFramesComeAtEachStepOfTheTicks) {
  auto stepUs = [](int64_t tick) { return (tick * 1000000 + 59) / 60; };  // the tick's first µs
  struct Frame {
    int64_t us;
    QPoint at;  // where the dragged run is drawn (none for a single card's flight)
  };
  struct Case {
    const char* what;
    int64_t intoTickUs;  // how far into its tick the release comes
  };
  const Case phases[] = {{"just after a step", 1}, {"mid-tick", 9000}, {"just before a step", 16665}};
  enum class Move { Refused, Accepted, DoubleClick };
  h.UseMicrosecondClock(stepUs(20000));
  for (const Case& phase : phases) {
    for (const Move move : {Move::Refused, Move::Accepted, Move::DoubleClick}) {
      const char* names[] = {"refused drop", "accepted drop", "double click"};
      SCOPED_TRACE(testing::Message() << names[static_cast<int>(move)] << ", " << phase.what);
      CardClass* ace = game->tableau[1]->mTopCard;
      const QPoint at = h.PointOnCard(ace);
      const QPoint home(ace->mPosX, ace->mPosY);
      QPoint to = home;
      if (move != Move::Refused) game->foundation[0]->GetNextTopCardPosition(to.rx(), to.ry());
      QPoint from = home;
      QPoint letGoAt = at;
      if (move == Move::DoubleClick) {
        h.Click(at);
        h.SetPressGap(0);  // the second click at once
        ASSERT_TRUE(h.Press(at));
        h.SetPressGap(60);
      } else {
        letGoAt = move == Move::Accepted ? h.PointOnPile(game->foundation[0]) + QPoint(25, 20) : at + QPoint(90, 60);
        ASSERT_TRUE(h.Press(at));
        h.Drag(at + (letGoAt - at) / 2);
        h.Drag(letGoAt);
        ASSERT_NE(h.Table().mDragStack, nullptr);
        from = QPoint(h.Table().mDragStack->mPosX, h.Table().mDragStack->mPosY);
      }
      const int64_t tick = h.Now() + 1;
      h.SetNowUs(stepUs(tick) + phase.intoTickUs);
      // A frame is what a yield finds flipped to the screen since the one before.
      std::vector<Frame> frames;
      int flips = h.Flips();
      h.OnYield([&] {
        if (h.Flips() == flips) return;
        flips = h.Flips();
        const DragStackClass* run = h.Table().mDragStack.get();
        frames.push_back({h.NowUs(), run ? QPoint(run->mPosX, run->mPosY) : QPoint()});
      });
      h.Release(letGoAt);
      h.OnYield({});
      EXPECT_EQ(TableHarness::PileText(game->foundation[0]), QString::fromLatin1(move == Move::Refused ? "" : "AC"));
      // The flight ends on the step of its fifth tick, with no wait after.
      EXPECT_EQ(h.NowUs(), stepUs(tick + 5));
      std::vector<Frame> expected;
      for (int k = 1; k < 5; ++k) {
        const QPoint offset(static_cast<int>(static_cast<double>(to.x() - from.x()) * k / 5),
                            static_cast<int>(static_cast<double>(to.y() - from.y()) * k / 5));
        expected.push_back({stepUs(tick + k), from + offset});
      }
      if (move == Move::DoubleClick) {
        // A single card's flight shows itself first where it starts, at once.
        expected.insert(expected.begin(), {stepUs(tick) + phase.intoTickUs, home});
        for (Frame& f : expected) f.at = QPoint();  // no dragged run to read it from
      }
      ASSERT_EQ(frames.size(), expected.size());
      for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].us, expected[i].us) << "frame " << i;
        EXPECT_EQ(frames[i].at, expected[i].at) << "frame " << i;
      }
      if (move != Move::Refused) h.Table().GameUndo();
      ASSERT_EQ(game->tableau[1]->mTopCard, ace);
    }
  }
}

// A frame whose drawing outlasts the rest of its tick: the next one comes at once, where
// the ticks elapsed by then put the cards, not a tick later with a position skipped.
TEST_F(TablePlayTest, AFrameThatOutlastsItsTickIsFollowedAtOnce) {
  auto stepUs = [](int64_t tick) { return (tick * 1000000 + 59) / 60; };
  constexpr int64_t kLate = 2000;  // past the step the drawing ran over
  h.UseMicrosecondClock(stepUs(20000));
  for (const bool drop : {false, true}) {
    SCOPED_TRACE(drop ? "accepted drop" : "double click");
    CardClass* ace = game->tableau[1]->mTopCard;
    const QPoint at = h.PointOnCard(ace);
    QPoint from(ace->mPosX, ace->mPosY), to;
    game->foundation[0]->GetNextTopCardPosition(to.rx(), to.ry());
    const QPoint letGoAt = h.PointOnPile(game->foundation[0]) + QPoint(25, 20);
    if (drop) {
      ASSERT_TRUE(h.Press(at));
      h.Drag(letGoAt);
      from = QPoint(h.Table().mDragStack->mPosX, h.Table().mDragStack->mPosY);
    } else {
      h.Click(at);
      h.SetPressGap(0);
      ASSERT_TRUE(h.Press(at));
      h.SetPressGap(60);
    }
    const int64_t tick = h.Now() + 1;
    h.SetNowUs(stepUs(tick) + 9000);
    std::vector<int64_t> frameUs;
    std::vector<QPoint> framePlaces;
    int flips = h.Flips();
    h.OnYield([&] {
      if (h.Flips() == flips) return;
      flips = h.Flips();
      frameUs.push_back(h.NowUs());
      const DragStackClass* run = h.Table().mDragStack.get();
      framePlaces.push_back(run ? QPoint(run->mPosX, run->mPosY) : QPoint());
      // The first frame takes the rest of its tick and more.
      if (frameUs.size() == 1) h.SetNowUs(stepUs(h.Now() + 1) + kLate);
    });
    h.Release(drop ? letGoAt : at);
    h.OnYield({});
    EXPECT_EQ(TableHarness::PileText(game->foundation[0]), QStringLiteral("AC"));
    // A single card shows itself first where it starts; a dropped run is on screen there.
    const int64_t first = drop ? 1 : 0;
    std::vector<int64_t> expectedUs = {drop ? stepUs(tick + 1) : stepUs(tick) + 9000,
                                       stepUs(tick + first + 1) + kLate};
    for (int64_t k = first + 2; k < 5; ++k) expectedUs.push_back(stepUs(tick + k));
    EXPECT_EQ(frameUs, expectedUs);
    if (drop) {
      ASSERT_EQ(framePlaces.size(), expectedUs.size());
      for (size_t i = 0; i < framePlaces.size(); ++i) {
        const double k = static_cast<double>(first + static_cast<int64_t>(i));
        EXPECT_EQ(framePlaces[i], from + QPoint(static_cast<int>((to.x() - from.x()) * k / 5),
                                                static_cast<int>((to.y() - from.y()) * k / 5)))
            << "frame " << i;
      }
    }
    EXPECT_EQ(h.NowUs(), stepUs(tick + 5));
    h.Table().GameUndo();
    ASSERT_EQ(game->tableau[1]->mTopCard, ace);
  }
}

TEST_F(TablePlayTest, ThePileHelpStaysDuringADragAndChangesOnceAtItsEnd) {
  CardClass* ace = game->tableau[1]->mTopCard;
  const QPoint at = h.PointOnCard(ace);
  h.Move(at);
  const QString help = h.Window().mStackText;
  ASSERT_FALSE(help.isEmpty());
  ASSERT_TRUE(h.Press(at));
  const qsizetype calls = h.Window().mLog.size();
  const QPoint over = h.PointOnPile(game->foundation[0]);
  h.Drag(at + QPoint(10, 10));
  h.Drag(over);
  EXPECT_EQ(h.Window().mStackText, help);
  EXPECT_EQ(h.Window().mLog.size(), calls);  // nothing told to the window meanwhile
  h.Release(over);
  EXPECT_EQ(game->foundation[0]->mTopCard, ace);
}

}  // namespace
