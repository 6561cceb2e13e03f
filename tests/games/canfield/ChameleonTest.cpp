/*
 * Plays Chameleon on a harness table from one fixed deal and checks dealing, building, refilling,
 * automatic play, saving and winning. Cases place cards directly to reach a position, then act as
 * a player would and compare pile texts, scores, move counts and undo steps. There is one deck
 * here, so placing a named card takes it from wherever it lies, even from a pile set up a moment
 * before; the order of placements and the choice of side cards therefore matter.
 */
#include <gtest/gtest.h>

#include "games/canfield/ChameleonClass.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

// Deal 2: foundation1 4S (base rank 4); tableau 6H | 4D | 2C; reserve 11 down under 6D;
// stock 36 with 2S on top, then JC, 7H.
class ChameleonTest : public GameTest<ChameleonClass> {
 protected:
  ChameleonTest() : GameTest("Chameleon") {}
  void SetUp() override { Deal(2); }
  // Replaces the shared helper with one for three piles. All three are emptied before the first
  // card is placed, so clearing cannot sweep away a card just put down.
  void SetTableau(const char* t1, const char* t2, const char* t3) {
    Clear({game->Tableau()[0], game->Tableau()[1], game->Tableau()[2]}, game->Stock());
    Put(game->Tableau()[0], t1);
    Put(game->Tableau()[1], t2);
    Put(game->Tableau()[2], t3);
  }
  // The reserve's cards go onto the stock, which stops vacated tableau piles from being refilled.
  void EmptyReserve() { Clear({game->Reserves()[0]}, game->Stock()); }
};

// The deal uses the whole deck: 1 base card + 3 tableau + 12 reserve + 36 stock = 52.
TEST_F(ChameleonTest, DealsReserveTableauBaseCardAndStock) {
  EXPECT_EQ(Text(game->Foundations()[0]), "4S");
  EXPECT_EQ(Text(game->Tableau()[0]) + "|" + Text(game->Tableau()[1]) + "|" + Text(game->Tableau()[2]), "6H|4D|2C");
  EXPECT_EQ(game->Reserves()[0]->GetNumCards(kFaceDown), 11);
  EXPECT_EQ(TableHarness::CardName(game->Reserves()[0]->mTopCard), "6D");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 36);
  EXPECT_EQ(h.Window().mStockText, "36");
  for (StackClass* f : game->Foundations())
    EXPECT_EQ(TableHarness::PlaceholderShown(f), 4);
  const auto& f = game->Foundations();
  const auto& t = game->Tableau();
  const StackClass* order[] = {f[0], f[1], f[2], f[3], t[0], t[1], t[2], game->Reserves()[0], game->Stock(), game->Waste()};
  // IDs follow creation order: foundations 0 to 3, tableau 4 to 6, reserve 7, stock 8 and waste 9.
  for (int id = 0; id < 10; ++id) EXPECT_EQ(order[id]->mStackID, id);
}

TEST_F(ChameleonTest, StockDealsOneCardAndIsNeverRedealt) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "2S");
  EXPECT_EQ(h.Window().mStockText, "35");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mScore->GetScore(), -52);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Waste()), "");
  EXPECT_EQ(h.Window().mStockText, "36");
  // Dealing again after the undo leaves exactly one undo step. The direct moves that follow add
  // none, so a count still at 1 later shows that pressing the empty stock did nothing.
  h.Click(h.PointOnPile(game->Stock()));
  while (!game->Stock()->IsEmpty()) PutOn(game->Waste(), game->Stock()->mTopCard);
  const QString before = h.TableText();
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));  // the empty stock's only point
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
}

TEST_F(ChameleonTest, TableauBuildsDownInAnySuitTurningTheCorner) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"KH", "QH", true}, {"KH", "QS", true}, {"AC", "KD", true}, {"5C", "3D", false}, {"5C", "6C", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    Deal(2);
    SetTableau(c.top, c.moving, "9S");
    CardClass* moving = game->Tableau()[1]->mTopCard;
    h.DragCard(moving, game->Tableau()[0]);
    // Checks the target pile, because after an accepted move the source pile is refilled from the
    // reserve.
    EXPECT_EQ(game->Tableau()[0]->mTopCard == moving, c.taken);
  }
  // Any card of a pile lifts those above it; the run moves as one move.
  Deal(2);
  SetTableau("9C 8D 7S", "9H", "3D");
  CardClass* eight = game->Tableau()[0]->mBottomCard->mNextCard;
  // Lifted puts the run back where it was, so the move count of 1 below belongs to the drag alone.
  EXPECT_EQ(Lifted(eight), eight);
  h.DragCard(eight, game->Tableau()[1]);
  EXPECT_EQ(Text(game->Tableau()[1]), "9H 8D 7S");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
}

TEST_F(ChameleonTest, FoundationsBuildUpInSuitFromTheBaseRank) {
  struct Case {
    const char* foundation2;
    const char* moving;
    bool taken;
  } cases[] = {{"", "4D", true},         {"", "5D", false},  {"4C 5C 6C 7C 8C 9C 10C JC QC KC", "AC", true},
               {"4C 5C", "6C", true},    {"4C 5C", "6H", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation2 + "]");
    Deal(2);
    // The side cards 9S and 9H are not clubs on purpose of the next step: the foundation takes its
    // clubs from any pile, so a 9C here would be pulled away.
    SetTableau(c.moving, "9S", "9H");
    Put(game->Foundations()[1], c.foundation2);
    CardClass* moving = game->Tableau()[0]->mTopCard;
    h.DragCard(moving, game->Foundations()[1]);
    EXPECT_EQ(game->Foundations()[1]->mTopCard == moving, c.taken);
    // One card accepted by a foundation is worth 5: -52 + 5 = -47. Cards placed directly do not
    // score.
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -47 : -52);
  }
  Deal(2);
  // 4D alone could start this foundation, as the first case shows, but here it is dragged along
  // with the 5C beneath it.
  SetTableau("5C 4D", "9S", "9H");
  h.DragCard(game->Tableau()[0]->mBottomCard, game->Foundations()[1]);  // two cards: refused silently
  EXPECT_TRUE(game->Foundations()[1]->IsEmpty());
  EXPECT_TRUE(h.Dialogs().empty());
}

TEST_F(ChameleonTest, EmptyPilesAreRefilledFromTheReserveThenTakeOnlyTheWasteCard) {
  SetTableau("9C", "8D", "3D");
  const QString before = h.TableText();
  h.DragCard(game->Tableau()[1]->mTopCard, game->Tableau()[0]);
  // 6D was the reserve's top card. The refill and the turning up of the next reserve card belong
  // to the player's one move, so a single undo restores the whole table.
  EXPECT_EQ(Text(game->Tableau()[1]), "6D");
  EXPECT_EQ(game->Reserves()[0]->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);

  EmptyReserve();
  h.DragCard(game->Tableau()[1]->mTopCard, game->Tableau()[0]);  // 8D on 9C leaves tableau2 empty
  ASSERT_TRUE(game->Tableau()[1]->IsEmpty());
  // The pile is empty and the reserve is gone, yet a tableau card is still refused; the waste card
  // dealt next is accepted.
  h.DragCard(game->Tableau()[2]->mTopCard, game->Tableau()[1]);
  EXPECT_EQ(h.DialogMessages(), QStringList{"Empty tableau spaces can be filled only from the waste pile."});
  EXPECT_EQ(Text(game->Tableau()[2]), "3D");
  h.Click(h.PointOnPile(game->Stock()));
  CardClass* waste = game->Waste()->mTopCard;
  h.DragCard(waste, game->Tableau()[1]);
  EXPECT_EQ(game->Tableau()[1]->mTopCard, waste);
}

TEST_F(ChameleonTest, DoubleClickAndAutomaticPlay) {
  SetTableau("5S", "4H", "9C");
  h.DoubleClick(h.PointOnPile(game->Tableau()[1]));  // a Four to the first empty foundation after the first
  EXPECT_EQ(Text(game->Foundations()[1]), "4H");
  h.DoubleClick(h.PointOnPile(game->Stock()));
  h.DoubleClick(h.PointOnPile(game->Foundations()[0]));
  // The first step is 4H going to its foundation. The double-click on the foundation adds nothing.
  EXPECT_EQ(game->mUndo.size(), 1u + 2u);  // the two presses on the stock dealt two cards
  const size_t undo = game->mUndo.size();
  h.DoubleClick(h.PointOnPile(game->Tableau()[2]));
  EXPECT_EQ(game->mUndo.size(), undo);

  // An empty waste and reserve leave the three tableau cards as the only candidates, and no refill
  // can bring up another.
  Clear({game->Waste(), game->Reserves()[0]}, game->Stock());
  SetTableau("5S", "6S", "5H");
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  // 6S can go only after 5S has landed on 4S. All three cards played make one undo step.
  EXPECT_EQ(Text(game->Foundations()[0]), "4S 5S 6S");
  EXPECT_EQ(Text(game->Foundations()[1]), "4H 5H");
  EXPECT_EQ(game->mUndo.size(), undo + 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  SetTableau("9C", "9D", "KH");
  h.Table().GameAutoPlay();
  // The undo above took the count back to its earlier value, and automatic play that finds no card
  // to move must not raise it.
  EXPECT_EQ(game->mUndo.size(), undo);
}

TEST_F(ChameleonTest, ASavedGameComesBackWithItsBaseRank) {
  h.Prefs().SetShowGameLoadedMessage(false);
  h.Click(h.PointOnPile(game->Stock()));
  const QString position = h.TableText();
  h.Table().SaveGame();
  // The saved game comes back although deal 9 is asked for, with the base rank 4 still shown on
  // the empty foundations.
  Deal(9);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(h.Window().mStockText, "35");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[2]), 4);
}

TEST_F(ChameleonTest, AutomaticPlayOfTheLastCardsWinsOnce) {
  Put(game->Foundations()[0], "5S 6S 7S 8S 9S 10S JS QS KS AS 2S 3S");
  Put(game->Foundations()[1], "4C 5C 6C 7C 8C 9C 10C JC QC KC AC 2C 3C");
  Put(game->Foundations()[2], "4D 5D 6D 7D 8D 9D 10D JD QD KD AD 2D 3D");
  // Hearts stop at the ace, leaving 2H and 3H for the tableau: 13 + 13 + 13 + 11 + 2 = 52 cards,
  // so nothing else remains on the table.
  Put(game->Foundations()[3], "4H 5H 6H 7H 8H 9H 10H JH QH KH AH");
  Put(game->Tableau()[0], "3H");
  ASSERT_TRUE(game->Reserves()[0]->IsEmpty());
  Put(game->Tableau()[1], "2H");
  // 3H lies in the first pile but must wait for 2H from the second, so automatic play has to come
  // back to a pile it could not use at first.
  h.Table().GameAutoPlay();
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Chameleon!"});
  // Running automatic play again on the won game must not record a second win.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Stats(), 1);
}

}  // namespace
