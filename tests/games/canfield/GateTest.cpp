/*
 * Plays Gate on a test table and checks what its moves do to the piles, score, undo steps and
 * messages. Each test starts from deal 1, and many then use SetTableau to replace the dealt
 * tableau with two chosen piles and six neutral ones. Cards are arranged directly, without scoring
 * or undo steps, so the counts that follow belong to the clicks, drags and automatic play under
 * test. Unlike a game with a chosen base rank, the foundations here start from the Ace at once.
 */
#include <gtest/gtest.h>

#include "games/canfield/GateClass.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

const QString kFillFromReserves =
    QStringLiteral("Empty tableau spaces can be filled only from the reserves, or waste pile if the reserves are empty.");

// Deal 1: reserve1 10C 8S AC 8D 10H, reserve2 4H 7H AS 5D QH; tableau 7D | 3H | 2C | JD |
// 4S | AH | KH | 9D; stock 34 with KD on top.
class GateTest : public GameTest<GateClass> {
 protected:
  GateTest() : GameTest("Gate") {}
  void SetUp() override { Deal(1); }
  // tableau1 and tableau2 given these cards, the others a card that fits nowhere.
  void SetTableau(const char* t1, const char* t2) {
    // Put adds to what a pile holds, so the dealt cards must go back to the stock first.
    for (StackClass* pile : game->Tableau()) Clear({pile}, game->Stock());
    Put(game->Tableau()[0], t1);
    Put(game->Tableau()[1], t2);
    // The deck has each card once, so t1 and t2 must not name any of these six. Entry i - 2 goes
    // to pile i, filling the six piles from index 2 to 7.
    const char* others[] = {"5C", "5S", "JC", "JS", "9C", "9S"};
    for (int i = 2; i < 8; ++i) Put(game->Tableau()[i], others[i - 2]);
  }
};

TEST_F(GateTest, DealsTwoReservesEightPilesAndTheStock) {
  EXPECT_EQ(Text(game->Reserves()[0]), "10C 8S AC 8D 10H");
  EXPECT_EQ(Text(game->Reserves()[1]), "4H 7H AS 5D QH");
  QStringList tableau;
  for (StackClass* pile : game->Tableau()) tableau << Text(pile);
  EXPECT_EQ(tableau.join('|'), "7D|3H|2C|JD|4S|AH|KH|9D");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 34);
  EXPECT_EQ(h.Window().mStockText, "34");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[0]), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Reserves()[0]), 18);
  // Four foundations take IDs 0 to 3, so the eight tableau piles end at 11, followed by two
  // reserves, the stock and the waste.
  EXPECT_EQ(game->Tableau()[7]->mStackID, 11);
  EXPECT_EQ(game->Reserves()[0]->mStackID, 12);
  EXPECT_EQ(game->Stock()->mStackID, 14);
  EXPECT_EQ(game->Waste()->mStackID, 15);
}

TEST_F(GateTest, StockDealsOneCardAndIsNeverRedealt) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "KD");
  EXPECT_EQ(h.Window().mStockText, "33");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  h.Table().GameUndo();
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "34");
  h.Click(h.PointOnPile(game->Stock()));
  while (!game->Stock()->IsEmpty()) PutOn(game->Waste(), game->Stock()->mTopCard);
  const QString before = h.TableText();
  // Clicks the empty stock's exact corner: no card comes back from the waste.
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(h.TableText(), before);
  // The one step is the second stock click; the first was undone, and neither PutOn nor the
  // refused click adds any.
  EXPECT_EQ(game->mUndo.size(), 1u);
}

TEST_F(GateTest, TableauBuildsDownInAlternatingColour) {
  // The KH is refused on the AS because this tableau does not turn the corner. The 6D fails on
  // colour and the 6S on rank.
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"7S", "6H", true}, {"7H", "6D", false}, {"8H", "6S", false}, {"AS", "KH", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    Deal(1);
    SetTableau(c.top, c.moving);
    CardClass* moving = game->Tableau()[1]->mTopCard;
    h.DragCard(moving, game->Tableau()[0]);
    EXPECT_EQ(game->Tableau()[0]->mTopCard == moving, c.taken);
  }
  // A whole pile goes by its bottom card, as one move; a card between lifts nothing.
  Deal(1);
  SetTableau("9H 8S 7H", "10S");
  EXPECT_EQ(Lifted(game->Tableau()[0]->mBottomCard->mNextCard), nullptr);
  // Three cards travel together, yet they count as one move and one undo step.
  h.DragCard(game->Tableau()[0]->mBottomCard, game->Tableau()[1]);
  EXPECT_EQ(Text(game->Tableau()[1]), "10S 9H 8S 7H");
  EXPECT_TRUE(game->Tableau()[0]->IsEmpty());  // never refilled by the game
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_TRUE(h.Dialogs().empty());
}

TEST_F(GateTest, EmptyPilesTakeReserveCardsThenTheWasteCard) {
  SetTableau("9H 8S", "10S");
  // Moving the whole pile is how tableau1 gets emptied, since the game leaves the space open.
  h.DragCard(game->Tableau()[0]->mBottomCard, game->Tableau()[1]);
  ASSERT_TRUE(game->Tableau()[0]->IsEmpty());
  // The 5C from another tableau pile and then the waste card are both refused while the reserves
  // hold cards, with one message each.
  h.DragCard(game->Tableau()[2]->mTopCard, game->Tableau()[0]);
  h.Click(h.PointOnPile(game->Stock()));
  h.DragCard(game->Waste()->mTopCard, game->Tableau()[0]);
  EXPECT_EQ(h.DialogMessages(), QStringList({kFillFromReserves, kFillFromReserves}));
  CardClass* reserveTop = game->Reserves()[1]->mTopCard;  // a Queen: any rank fills a space
  h.DragCard(reserveTop, game->Tableau()[0]);
  EXPECT_EQ(game->Tableau()[0]->mTopCard, reserveTop);
  EXPECT_EQ(TableHarness::CardName(game->Reserves()[1]->mTopCard), "5D");
  // With both reserves empty the same waste card may now fill the space, which has to be cleared
  // of the Queen first.
  Clear({game->Tableau()[0], game->Reserves()[0], game->Reserves()[1]}, game->Stock());
  CardClass* waste = game->Waste()->mTopCard;
  h.DragCard(waste, game->Tableau()[0]);
  EXPECT_EQ(game->Tableau()[0]->mTopCard, waste);
}

TEST_F(GateTest, FoundationsBuildUpInSuitFromTheAce) {
  struct Case {
    const char* foundation1;
    const char* moving;
    bool taken;
  } cases[] = {{"", "AD", true}, {"", "2D", false}, {"AD", "2D", true}, {"AD", "2H", false}, {"AD", "3D", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation1 + "]");
    Deal(1);
    Put(game->Foundations()[0], c.foundation1);
    SetTableau(c.moving, "10S");
    CardClass* moving = game->Tableau()[0]->mTopCard;
    h.DragCard(moving, game->Foundations()[0]);
    EXPECT_EQ(game->Foundations()[0]->mTopCard == moving, c.taken);
    // The score opens at -52 and a card played to a foundation adds 3, giving -49. The AD placed
    // by Put scores nothing.
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -52 + 3 : -52);
  }
}

TEST_F(GateTest, AutomaticPlayAndDoubleClick) {
  // The two Aces take the first two foundations in tableau order, as two moves but a single undo
  // step.
  SetTableau("AS", "AD");
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations()[0]), "AS");
  EXPECT_EQ(Text(game->Foundations()[1]), "AD");
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mUndo.size(), 1u);
  // A double click on a covered reserve card offers the reserve's top card.
  Put(game->Reserves()[0], "2S");
  h.DoubleClick(h.PointOnCard(game->Reserves()[0]->mBottomCard));
  EXPECT_EQ(Text(game->Foundations()[0]), "AS 2S");
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::CardName(game->Reserves()[0]->mTopCard), "2S");
}

TEST_F(GateTest, ASavedGameComesBack) {
  h.Prefs().SetShowGameLoadedMessage(false);
  h.Click(h.PointOnPile(game->Stock()));
  h.DragCard(game->Tableau()[2]->mTopCard, game->Tableau()[1]);  // 2C on 3H
  ASSERT_EQ(Text(game->Tableau()[1]), "3H 2C");
  const QString position = h.TableText();
  h.Table().SaveGame();
  // A different deal number, so the old position can only have come from the save.
  Deal(3);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(h.Window().mStockText, "33");
}

TEST_F(GateTest, AutomaticPlayOfTheLastCardsWinsOnce) {
  Put(game->Foundations()[0], "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC");
  Put(game->Foundations()[1], "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD");
  Put(game->Foundations()[2], "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH");
  Put(game->Foundations()[3], "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS");
  // The QS covers the KS and must go first, on the JS; only then is the KS free. These two follow
  // the 50 cards already home, so both have to be played for the win.
  Put(game->Tableau()[0], "KS QS");
  h.Table().GameAutoPlay();
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Gate!"});
}

}  // namespace
