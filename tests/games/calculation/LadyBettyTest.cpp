#include <gtest/gtest.h>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

class LadyBettyTest : public CalcTest {
 protected:
  void SetUp() override { game = Deal("Lady Betty", 47); }
};

TEST_F(LadyBettyTest, FoundationsStartOnAcesAndBuildUpInSuit) {
  ExpectDrops({{3, "", "AC", true}, {0, "", "2C", false}, {1, "AC", "2C", true}, {1, "AC", "2S", false}}, 47, 5);
}

TEST_F(LadyBettyTest, AutomaticPlayRunsDownTheStockAsOneUndoStep) {
  // An Ace in the tableau goes to the first empty foundation, then the stock's cards one
  // after the other as each fits.
  Lay(*game, {{T(4), "AS"}, {F(0), "AH"}}, "QD 3S 2S 2H");
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "AH 2H");
  EXPECT_EQ(Text(F(1)), "AS 2S 3S");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "QD");
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(Undos(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Holding()[4]), "AS");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "2H");
}

}  // namespace
