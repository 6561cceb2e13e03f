/*
 * Checks American Toad by pressing, dragging and double-clicking on a real table through
 * TableHarness, then reading the piles, counters, undo list and dialogs. The fixture starts from
 * one fixed deal, and most cases then place chosen cards directly, which counts no move and adds
 * no undo step, so the numbers checked come from the player's actions alone. With two decks a
 * card's name is ambiguous: the fixture's set of kept cards steers later placements to the other
 * copy. Deal must run before a case touches the game pointer, since it fetches that pointer anew.
 */
#include <gtest/gtest.h>

#include "games/canfield/AmericanToadClass.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

// Deal 1 (two decks): foundation1 7H (base rank 7); tableau QH | 5D | 8S | 4D | 10D | AS |
// 3S | 3D; reserve of 20 face up with 6C on top; stock 75 with KH on top, then 10H.
class AmericanToadTest : public GameTest<AmericanToadClass> {
 protected:
  AmericanToadTest() : GameTest("American Toad") {}
  void SetUp() override { NewDeal(); }
  // Deal forgets the kept cards, so the base card has to be kept again afterwards. Without that, a
  // later request for 7H could pull the dealt one off the first foundation instead of taking the
  // other copy.
  void NewDeal() {
    Deal(1);
    Keep(game->Foundations()[0]);
  }
  // Tableau1 and tableau2 given these cards; the others keep a card that fits nowhere.
  void SetTableau(const char* t1, const char* t2) {
    // Two named piles and six fillers cover the eight tableau piles. The old tableau cards go face
    // down onto the stock, so the stock count is no longer 75 after this.
    GameTest::SetTableau(t1, t2, {"2C", "2D", "2S", "3C", "3D", "3S"});
  }
};

// The counts add up to two full decks: 1 base card + 8 tableau + 20 reserve + 75 stock = 104.
TEST_F(AmericanToadTest, DealsTwentyReserveCardsEightPilesAndTheBaseCard) {
  EXPECT_EQ(game->Reserves()[0]->GetNumCards(kFaceUp), 20);
  EXPECT_EQ(TableHarness::CardName(game->Reserves()[0]->mTopCard), "6C");
  QStringList tableau;
  for (StackClass* pile : game->Tableau()) tableau << Text(pile);
  EXPECT_EQ(tableau.join('|'), "QH|5D|8S|4D|10D|AS|3S|3D");
  EXPECT_EQ(Text(game->Foundations()[0]), "7H");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[7]), 7);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 75);
  EXPECT_EQ(h.Window().mStockText, "75");
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  // The piles keep their creation order as IDs: the fifth tableau pile before the sixth.
  EXPECT_EQ(game->Tableau()[4]->mStackID, 12);
  // Eight foundations come first with IDs 0 to 7, so tableau index 5 gets 8 + 5 = 13 and the
  // reserve follows the last tableau pile at 16.
  EXPECT_EQ(game->Tableau()[5]->mStackID, 13);
  EXPECT_EQ(game->Reserves()[0]->mStackID, 16);
  EXPECT_EQ(game->Waste()->mStackID, 18);
}

TEST_F(AmericanToadTest, StockDealsOneCardAndIsRedealtOnce) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "KH");
  EXPECT_EQ(h.Window().mStockText, "74");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);

  // Laying the stock out directly leaves the move count at 1, so the check after the redeal shows
  // that the redeal itself counts no move.
  DealStockOut();
  CardClass* firstDealt = game->Waste()->mBottomCard;
  h.Move(h.PointOnPile(game->Stock()));
  EXPECT_EQ(h.Window().mStackText, "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left.");
  const QString beforeRedeal = h.TableText();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 75);
  // The waste is turned over as a whole: its bottom card, the first one dealt, becomes the stock's
  // top and will be dealt first again.
  EXPECT_EQ(game->Stock()->mTopCard, firstDealt);
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(h.Window().mStockText, "75");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  h.Move(h.PointOnPile(game->Stock()));
  EXPECT_EQ(h.Window().mStackText, "Stock: Deals 1 card to the waste pile. 0 of 1 redeals left.");

  // Dealt out again, the empty stock answers only at its corner point.
  DealStockOut();
  const QPoint corner(game->Stock()->mPosX, game->Stock()->mPosY);
  h.Click(corner + QPoint(20, 20));
  EXPECT_TRUE(h.Dialogs().empty());
  h.Click(corner);
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt once."});
  EXPECT_EQ(Count(game->Waste()), 75);

  // Undoing the redeal gives it back, picture and all.
  const size_t undo = game->mUndo.size();
  // The refused press must not have added an undo step, or this undo would take back something
  // other than the redeal and mExtraData would stay at 1.
  h.Table().GameUndo();
  ASSERT_EQ(game->mUndo.size(), undo - 1);
  EXPECT_EQ(h.TableText(), beforeRedeal);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
}

TEST_F(AmericanToadTest, TableauBuildsDownInSuitTurningTheCorner) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"9S", "8S", true}, {"AH", "KH", true}, {"9S", "8C", false}, {"9S", "7S", false}, {"8S", "9S", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    // A fresh deal per case discards the previous drag and its kept cards, so no case depends on
    // the one before.
    NewDeal();
    SetTableau(c.top, c.moving);
    CardClass* moving = game->Tableau()[1]->mTopCard;
    h.DragCard(moving, game->Tableau()[0]);
    // Compares the card itself, not its name, because the other deck holds a card with the same
    // name. The source pile would be a poor witness: after a successful move the reserve refills
    // it.
    EXPECT_EQ(game->Tableau()[0]->mTopCard == moving, c.taken);
  }
  // The whole pile moves by its bottom card; the emptied pile takes the reserve's top card.
  NewDeal();
  SetTableau("6D 5D", "7D");
  const QString before = h.TableText();
  // Dragging 6D takes 5D along. The refill with 6C belongs to the same move, so the count is 1 and
  // a single undo reverses both.
  h.DragCard(game->Tableau()[0]->mBottomCard, game->Tableau()[1]);
  EXPECT_EQ(Text(game->Tableau()[1]), "7D 6D 5D");
  EXPECT_EQ(Text(game->Tableau()[0]), "6C");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  // A card in between lifts nothing and says why.
  Put(game->Tableau()[1], "6D 5D");
  EXPECT_EQ(Lifted(game->Tableau()[1]->mBottomCard->mNextCard), nullptr);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You must move the entire column or just the end card."});
}

TEST_F(AmericanToadTest, FoundationsBuildUpInSuitFromTheBaseRankToThirteenCards) {
  struct Case {
    const char* foundation2;
    const char* moving;
    bool taken;
  } cases[] = {{"", "7C", true},
               {"", "8C", false},
               {"7C 8C 9C 10C JC QC KC", "AC", true},
               {"7C 8C 9C 10C JC QC KC AC 2C 3C 4C 5C", "6C", true},
               {"7C 8C 9C 10C JC QC KC AC 2C 3C 4C 5C 6C", "7C", false},
               {"7C", "8D", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation2 + "]");
    NewDeal();
    // Putting these cards also marks them as kept. In the full-pile case the moving 7C is
    // therefore the second deck's copy, not the one at the bottom of this foundation.
    Put(game->Foundations()[1], c.foundation2);
    SetTableau(c.moving, "9S");
    CardClass* moving = game->Tableau()[0]->mTopCard;
    h.DragCard(moving, game->Foundations()[1]);
    EXPECT_EQ(game->Foundations()[1]->mTopCard == moving, c.taken);
    // Placing cards directly scores nothing, so the score is still -104 before the drag, and one
    // accepted card makes it -101.
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -104 + 3 : -104);
  }
}

TEST_F(AmericanToadTest, EmptyPilesTakeOnlyTheWasteCardOnceTheReserveIsGone) {
  // With the reserve empty nothing refills a vacated pile, so the 8S moved onto 9S leaves a real
  // gap to test.
  Clear({game->Reserves()[0]}, game->Stock());
  SetTableau("9S", "8S");
  h.DragCard(game->Tableau()[1]->mTopCard, game->Tableau()[0]);
  ASSERT_TRUE(game->Tableau()[1]->IsEmpty());
  h.DragCard(game->Tableau()[2]->mTopCard, game->Tableau()[1]);
  EXPECT_EQ(h.DialogMessages(), QStringList{"Empty tableau spaces can be filled only from the waste pile."});
  h.Click(h.PointOnPile(game->Stock()));
  CardClass* waste = game->Waste()->mTopCard;
  h.DragCard(waste, game->Tableau()[1]);
  EXPECT_EQ(game->Tableau()[1]->mTopCard, waste);
  // The three moves are 8S onto 9S, the stock deal and the waste card into the gap; the refused
  // drag of 2C is not counted.
  EXPECT_EQ(game->mMoves->GetMoves(), 3);
}

TEST_F(AmericanToadTest, DoubleClickAndAutomaticPlay) {
  SetTableau("7S", "8H");
  h.DoubleClick(h.PointOnPile(game->Tableau()[0]));  // a Seven to the first empty foundation after the first
  EXPECT_EQ(Text(game->Foundations()[1]), "7S");
  EXPECT_EQ(Text(game->Tableau()[0]), "6C");  // refilled from the reserve
  EXPECT_EQ(game->mUndo.size(), 1u);
  h.DoubleClick(h.PointOnPile(game->Tableau()[2]));
  EXPECT_EQ(game->mUndo.size(), 1u);

  const QString before = h.TableText();
  // 8H follows the dealt 7H. The double-click on 7S did not trigger this, so automatic play is a
  // second move and a second undo step.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations()[0]), "7H 8H");
  EXPECT_EQ(game->mUndo.size(), 2u);
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

TEST_F(AmericanToadTest, ASavedGameKeepsItsRedeal) {
  h.Prefs().SetShowGameLoadedMessage(false);
  DealStockOut();
  h.Click(h.PointOnPile(game->Stock()));  // the redeal
  h.Click(h.PointOnPile(game->Stock()));
  const QString position = h.TableText();
  h.Table().SaveGame();
  // The saved game wins over the requested deal 5, and Deal fetches the game pointer again before
  // the checks read it.
  Deal(5);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[4]), 7);
  EXPECT_EQ(h.Window().mStockText, "74");
}

TEST_F(AmericanToadTest, TheLastCardOnAFoundationWinsOnce) {
  const char* suits[] = {"H", "H", "C", "C", "D", "D", "S", "S"};
  const auto& foundations = game->Foundations();
  const char* ranks[] = {"7", "8", "9", "10", "J", "Q", "K", "A", "2", "3", "4", "5", "6"};
  for (int f = 0; f < 8; ++f) {
    QStringList names;
    // The first foundation skips its 7 because 7H is already dealt there, and the last stops
    // before its 6. That places 12 + 6 * 13 + 12 = 102 cards, which with 7H and the 6S put next
    // makes 104.
    for (int r = f == 0 ? 1 : 0; r < (f == 7 ? 12 : 13); ++r) names << QString::fromLatin1(ranks[r]) + suits[f];
    Arrange(h, foundations[f], names.join(' '), &mKept);
  }
  Put(game->Tableau()[0], "6S");
  ASSERT_TRUE(game->Stock()->IsEmpty() && game->Reserves()[0]->IsEmpty());
  h.DoubleClick(h.PointOnPile(game->Tableau()[0]));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won American Toad!"});
}

}  // namespace
