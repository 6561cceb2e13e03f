/*
 * Checks foundations that build from Ace to King in any suit, and which one automatic play picks
 * when several fit.
 */
#include <gtest/gtest.h>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

class SirTommyTest : public CalcTest {
 protected:
  void SetUp() override { game = Deal("Sir Tommy", 51); }
};

TEST_F(SirTommyTest, FoundationsBuildUpFromTheAcesWhateverTheSuit) {
  ExpectDrops({{2, "", "AH", true},
               {2, "", "2H", false},
               {0, "AH", "2C", true},
               {0, "AH", "3C", false},
               {1, "AD 2C 3H 4S 5D 6C 7H 8S 9D 10C JH QS KD", "AS", false}},
              51, 5);
}

TEST_F(SirTommyTest, AutomaticPlayPutsACardOnTheFirstOfTwoFoundationsThatFit) {
  // The Five of clubs fits on both Fours, and the first foundation gets it. The Nine of clubs then
  // stops play, as the foundations end in Five, Four, Six and Ace.
  Lay(*game, {{F(0), "AS 2S 3S 4S"}, {F(1), "AH 2H 3H 4H"}, {F(2), "AD 2D 3D 4D 5D 6D"}, {F(3), "AC"}, {T(1), "5C"}},
      "QH 9C");
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "AS 2S 3S 4S 5C");
  EXPECT_EQ(Text(F(1)), "AH 2H 3H 4H");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "9C");
  EXPECT_EQ(Undos(), 1u);
}

}  // namespace
