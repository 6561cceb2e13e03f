#include <gtest/gtest.h>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

const QString kPlayStockFirst = QStringLiteral("All cards must be played from the stock first.");

class StrategyTest : public CalcTest {
 protected:
  void SetUp() override { game = Deal("Strategy", 52); }
  // The stock holds only `stock`; every card not named waits face up on the last waste pile.
  void LayStockOf(std::vector<std::pair<StackClass*, QString>> piles, const char* stock) {
    piles.push_back({game->Stock(), QString::fromLatin1(stock)});
    TableHarness::Arrange(piles, T(7));
    for (CardClass* card : TableHarness::Cards(T(7))) card->mFace = kFaceUp;
    gTable->Draw(true);
  }
  // Drags the stock's card down from the first foundation towards the waste pile under
  // it, by `share` of a card height.
  void DragBetween(double share) {
    const QPoint from = h.PointOnPile(game->Stock());
    const QPoint onto(
        F(0)->mPosX + h.Table().GetCardWidth() / 2,
        F(0)->mPosY + h.Table().GetCardHeight() / 2 + static_cast<int>(share * h.Table().GetCardHeight()));
    h.DragTo(from, onto);
  }
};

TEST_F(StrategyTest, WhileTheStockLastsOnlyAcesGoUp) {
  ExpectDrops({{1, "", "AH", true}, {1, "", "2H", false}}, 52, 3);
  EXPECT_TRUE(h.Dialogs().empty());

  // The next card of the suit dropped on its foundation is told to wait, and goes back.
  Lay(*game, {{F(0), "AS"}, {T(2), "AD"}, {T(3), "9C"}}, "QD 2S");
  h.DragCard(game->Stock()->mTopCard, F(0));
  EXPECT_EQ(h.DialogMessages(), QStringList{kPlayStockFirst});
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "2S");
  EXPECT_EQ(Undos(), 0u);
  // A waste card does not lift meanwhile; double click and automatic play send up Aces only.
  h.DragCard(T(2)->mTopCard, F(1));
  EXPECT_EQ(Text(T(2)), "AD");
  DoubleClick(game->Stock());
  EXPECT_EQ(Undos(), 0u);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "AD");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "2S");
  EXPECT_EQ(HelpOver(F(0)), "Foundation: Builds upward in suit after stock is empty.");
}

TEST_F(StrategyTest, ADropOverAFoundationAndAWastePileGoesByTheLargerOverlap) {
  Lay(*game, {{F(0), "AS"}}, "QD 2S");
  DragBetween(0.6);  // more over the waste pile under the foundation
  EXPECT_EQ(Text(game->Holding()[2]), "2S");
  EXPECT_TRUE(h.Dialogs().empty());
  Lay(*game, {{F(0), "AS"}}, "QD 2S");
  DragBetween(0.4);  // more over the foundation: told, and not put on the waste pile
  EXPECT_EQ(h.DialogMessages(), QStringList{kPlayStockFirst});
  EXPECT_TRUE(game->Holding()[2]->IsEmpty());
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "2S");
}

TEST_F(StrategyTest, TheLastStockCardGoesStraightUpAndThenTheWastePilesPlay) {
  LayStockOf({{F(0), "AS 2S"}, {F(1), "AH"}, {T(0), "3H 2H"}}, "3S");
  h.DragCard(game->Stock()->mTopCard, F(0));
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_EQ(Text(F(0)), "AS 2S 3S");
  EXPECT_EQ(h.Window().mStockText, "0");
  h.DragCard(T(0)->mTopCard, F(1));
  EXPECT_EQ(Text(F(1)), "AH 2H");
  DoubleClick(T(0));
  EXPECT_EQ(Text(F(1)), "AH 2H 3H");
  // A waste card onto another waste pile goes back.
  const QString before = h.TableText();
  h.DragCard(T(7)->mTopCard, T(0));
  EXPECT_EQ(h.TableText(), before);
}

}  // namespace
