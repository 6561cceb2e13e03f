#include <gtest/gtest.h>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

const QString kDivorce = QStringLiteral("Divorce");

class DivorceTest : public CalcTest {
 protected:
  void SetUp() override { game = Deal(kDivorce, 37); }
};

TEST_F(DivorceTest, FoundationsStartOnAcesOrTwosAndBuildByTwosInAlternatingColour) {
  ExpectDrops(
      {
          {2, "", "AH", true},
          {6, "", "AH", false},
          {5, "", "2C", true},
          {1, "", "2C", false},
          {4, "", "3C", false},
          {0, "AH", "3C", true},
          {0, "AH", "3D", false},
          {0, "AH", "4C", false},
          {4, "2D 4S", "6H", true},
          {0, "AH 3C 5D 7S 9H JC", "KD", true},
          // A complete foundation takes nothing more: neither an Ace on its Queen nor a Two
          // on its King.
          {4, "2H 4C 6D 8S 10H QC", "AD", false},
          {0, "AH 3C 5D 7S 9H JC KD", "2C", false},
      },
      37, 4);
}

TEST_F(DivorceTest, DoubleClicksAndAutomaticPlayChooseTheFirstFoundationThatFits) {
  Lay(*game, {{F(0), "AS"}, {F(2), "AC"}, {F(6), "2H 4C"}, {F(7), "2D 4S"}, {T(0), "AH"}, {T(1), "2C"}, {T(2), "6D"}},
      "KC 2S");
  DoubleClick(T(0));
  EXPECT_EQ(Text(F(1)), "AH");
  DoubleClick(T(1));
  EXPECT_EQ(Text(F(4)), "2C");
  DoubleClick(T(2));
  EXPECT_EQ(Text(F(6)), "2H 4C 6D");  // the seventh before the eighth
  // The stock's Two goes to the last empty Two foundation, then nothing fits.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(5)), "2S");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "KC");

  // A Three of the Ace's colour stays where it is.
  Lay(*game, {{F(0), "AS"}, {T(0), "3C"}}, "KC");
  const size_t undos = Undos();
  DoubleClick(T(0));
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(T(0)), "3C");
  EXPECT_EQ(Undos(), undos);
}

}  // namespace
