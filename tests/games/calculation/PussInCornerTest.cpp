#include <gtest/gtest.h>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

const QString kPussInCorner = QStringLiteral("Puss in Corner");

class PussInCornerTest : public CalcTest {
 protected:
  void SetUp() override { game = Deal(kPussInCorner, 44); }
};

TEST_F(PussInCornerTest, FoundationsBuildUpInTheirAcesColour) {
  ExpectDrops({{0, "AS", "2C", true},
               {0, "AS", "2S", true},
               {0, "AS", "2H", false},
               {1, "AH 2D", "3H", true},
               {1, "AH 2D", "4H", false},
               {3, "AD 2H 3D 4H 5D 6H 7D 8H 9D 10H JD QH KD", "AH", false}},
              44, 4);
}

TEST_F(PussInCornerTest, TheStockIsPassedOverAsATarget) {
  Lay(*game, {{F(0), "AS"}, {F(1), "AH"}, {F(2), "AC"}, {F(3), "AD"}}, "9C");
  // Half a card to the left, the card overlaps the stock more than the second waste pile.
  const QPoint from = h.PointOnPile(game->Stock());
  h.DragTo(from, from - QPoint(h.Table().GetCardWidth() / 2, 0));
  EXPECT_EQ(Text(T(1)), "9C");
}

TEST_F(PussInCornerTest, AFiveGoesByItselfOnTheFirstOfTwoFoursOfItsColour) {
  Lay(*game, {{F(0), "AS 2S 3C 4S"}, {F(1), "AH"}, {F(2), "AC 2C 3S 4C"}, {F(3), "AD"}, {T(2), "5S"}}, "KD 5C");
  DoubleClick(T(2));
  EXPECT_EQ(Text(F(0)), "AS 2S 3C 4S 5S");
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(2)), "AC 2C 3S 4C 5C");
}

TEST_F(PussInCornerTest, TheEmptyStockGathersTheWastePilesOnceFaceUp) {
  Lay(*game, {{F(0), "AS"}, {F(1), "AH"}, {F(2), "AC"}, {F(3), "AD"}, {T(0), "9C 5D"}, {T(3), "JH"}});
  // The rest of the deck waits on the third waste pile.
  while (CardClass* card = game->Stock()->mTopCard) PutOn(T(2), card, kFaceUp);
  const int gathered = 2 + Count(T(2)) + 1;
  EXPECT_EQ(HelpOver(game->Stock()), "Stock: Top card available for play. 1 of 1 redeals left.");
  Click(game->Stock());
  StackClass* stock = game->Stock();
  const std::vector<CardClass*> cards = TableHarness::Cards(stock);
  ASSERT_EQ(static_cast<int>(cards.size()), gathered);
  EXPECT_EQ(TableHarness::CardName(cards[0]), "5D");  // the first pile's top card at the bottom
  EXPECT_EQ(TableHarness::CardName(cards[1]), "9C");
  EXPECT_EQ(TableHarness::CardName(stock->mTopCard), "JH");
  EXPECT_EQ(stock->GetNumCards(kFaceUp), gathered);
  EXPECT_EQ(h.Window().mStockText, QString::number(gathered));
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(HelpOver(stock), "Stock: Top card available for play. 0 of 1 redeals left.");
  EXPECT_EQ(TableHarness::PlaceholderShown(stock), 18);

  // Used up: the stock's corner only says so, while waste cards are left.
  Lay(*game, {{F(0), "AS"}, {F(1), "AH"}, {F(2), "AC"}, {F(3), "AD"}, {T(0), "9C"}});
  while (CardClass* card = game->Stock()->mTopCard) PutOn(T(1), card, kFaceUp);
  const QString before = h.TableText();
  ClickCorner(game->Stock());
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt once."});
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Undos(), 1u);

  // Undo brings the waste piles and the redeal back.
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Holding()[0]), "9C 5D");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
}

}  // namespace
