/*
 * Plays Alternate through simulated clicks, drags and saves, checking its building rule, its
 * choice between two fitting foundations, and its single redeal. The fixture deals the same
 * numbered game before each test, and most tests then replace that deal with a position written as
 * text, the last card named being the top one. They act through the harness and read back piles,
 * counters, help text and placeholder pictures. The game pointer must be renewed after a save and
 * reload, as the redeal test does.
 */
#include <gtest/gtest.h>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

const QString kAlternate = QStringLiteral("Alternate");

class AlternateTest : public CalcTest {
 protected:
  void SetUp() override { game = Deal(kAlternate, 33); }
};

// Each row gives a foundation, the cards on it, the card offered and whether it is taken. The
// first two foundations climb from an Ace, the last two descend from a King. On AH, 2C fits, 2D
// fails on colour and 3S on rank.
TEST_F(AlternateTest, FoundationsBuildOneRankAtATimeInAlternatingColour) {
  ExpectDrops(
      {
          {0, "AH", "2C", true},
          {0, "AH", "2D", false},
          {0, "AH", "3S", false},
          {1, "AD 2S", "3H", true},
          {2, "KS", "QH", true},
          {2, "KS", "QC", false},
          {2, "KS", "JH", false},
          {3, "KC QD", "JS", true},
          {3, "KC QD", "KH", false},
          {1, "AD 2S 3H 4C 5D 6S 7H 8C 9D 10S JH QC", "KD", true},
          {3, "KC QD JS 10H 9C 8D 7S 6H 5C 4D 3S 2H", "AS", true},
      },
      33, 3);
}

TEST_F(AlternateTest, ACardFittingBothFoundationsOfAPairGoesToTheFirstByItself) {
  Lay(*game,
      {{F(0), "AH 2C 3D 4S 5H"}, {F(1), "AD 2S 3H 4C 5D"}, {F(2), "KS"}, {F(3), "KC"}, {T(0), "6C"}, {T(1), "9H 6S"}},
      "QS 7D");
  DoubleClick(T(0));
  EXPECT_EQ(Text(F(0)), "AH 2C 3D 4S 5H 6C");
  // Automatic play: the second black Six, then the red Seven on it, as one undo step.
  const size_t undos = Undos();
  h.Table().GameAutoPlay();
  // With 6C already on the first foundation, 6S fits only the second. 7D then fits on either black
  // Six, and the first foundation gets it.
  EXPECT_EQ(Text(F(1)), "AD 2S 3H 4C 5D 6S");
  EXPECT_EQ(Text(F(0)), "AH 2C 3D 4S 5H 6C 7D");
  EXPECT_EQ(Undos(), undos + 1);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Holding()[1]), "9H 6S");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "7D");
}

TEST_F(AlternateTest, TheEmptyStockGathersTheTableauOnceFaceUp) {
  // Every card not named waits face down on the last tableau pile.
  TableHarness::Arrange({{F(0), "AH"}, {F(1), "AD"}, {F(2), "KS"}, {F(3), "KC"}, {T(0), "5C 9D"}, {T(2), "QS"}}, T(3));
  const CardClass* lowestOfLast = T(3)->mBottomCard;
  const int gathered = 2 + 1 + Count(T(3));
  EXPECT_EQ(HelpOver(game->Stock()), "Stock: Top card available for play. 1 of 1 redeals left.");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  Click(game->Stock());
  StackClass* stock = game->Stock();
  EXPECT_EQ(Count(stock), gathered);
  EXPECT_EQ(stock->GetNumCards(kFaceUp), gathered);
  // Piles are gathered left to right, each from its top card down: 9D, 5C, then QS at index 2. The
  // last pile's lowest card therefore ends on top.
  EXPECT_EQ(TableHarness::Cards(stock)[0]->mRank, 9);  // the first pile's top card at the bottom
  EXPECT_EQ(TableHarness::Cards(stock)[2]->mRank, 12);
  EXPECT_EQ(stock->mTopCard, lowestOfLast);
  for (const StackClass* pile : game->Holding()) EXPECT_TRUE(pile->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, QString::number(gathered));
  // The redeal adds an undo step but does not count as a move.
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(stock), 18);
  EXPECT_EQ(HelpOver(stock), "Stock: Top card available for play. 0 of 1 redeals left.");

  // A saved game keeps the redeal used; undo gives it back.
  game = SaveAndReload();
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Holding()[0]), "5C 9D");
  EXPECT_TRUE(game->Stock()->IsEmpty());
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
}

TEST_F(AlternateTest, TheUsedUpStockOnlySaysSoAtItsCorner) {
  TableHarness::Arrange({{F(0), "AH"}, {F(1), "AD"}, {F(2), "KS"}, {F(3), "KC"}, {T(0), "5C"}}, T(1));
  // This click spends the redeal, and arranging the cards again afterwards does not give it back.
  Click(game->Stock());
  // Everything back on the tableau piles, the stock empty again.
  TableHarness::Arrange({{F(0), "AH"}, {F(1), "AD"}, {F(2), "KS"}, {F(3), "KC"}, {T(0), "5C"}}, T(1));
  const size_t undos = Undos();
  const QString before = h.TableText();
  // The empty stock shows no picture: beside its corner a press finds nothing.
  h.Click(QPoint(game->Stock()->mPosX + 10, game->Stock()->mPosY + 10));
  EXPECT_TRUE(h.Dialogs().empty());
  ClickCorner(game->Stock());
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt once."});
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Undos(), undos);
}

}  // namespace
