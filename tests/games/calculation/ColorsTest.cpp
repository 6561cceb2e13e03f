/*
 * Checks foundations that build up by colour and run on from King to Ace, first by single drops on
 * fresh deals, then in a laid-out position where two foundations want the same card.
 */
#include <gtest/gtest.h>

#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

const QString kColors = QStringLiteral("Colors");

class ColorsTest : public CalcTest {
 protected:
  void SetUp() override { game = Deal(kColors, 36); }
};

TEST_F(ColorsTest, FoundationsBuildUpInTheirColourPastTheKingToThirteenCards) {
  ExpectDrops(
      {
          {0, "2S", "3C", true},
          {0, "2S", "3S", true},
          {0, "2S", "3H", false},
          {0, "2S", "4C", false},
          {0, "2S 3C 4S 5C 6S 7C 8S 9C 10S JC QS KC", "AS", true},
          {0, "5D 6H 7D 8H 9D 10H JD QH KD AH", "2D", true},
          {0, "2S 3C 4S 5C 6S 7C 8S 9C 10S JC QS KC AS", "2C", false},  // complete
      },
      36, 4);
}

TEST_F(ColorsTest, ABlackAceGoesByItselfOnTheFirstBlackKing) {
  // Either black King could take the Ace of clubs, and the first foundation wins. That makes
  // thirteen cards there, Two to King plus the Ace, so the Ace of spades has to go to the third.
  Lay(*game,
      {{F(0), "2S 3C 4S 5C 6S 7C 8S 9C 10S JC QS KC"},
       {F(1), "3H"},
       {F(2), "4C 5S 6C 7S 8C 9S 10C JS QC KS"},
       {F(3), "5D"},
       {T(5), "AC"}},
      "QD AS");
  DoubleClick(T(5));
  EXPECT_EQ(Text(F(0)), "2S 3C 4S 5C 6S 7C 8S 9C 10S JC QS KC AC");
  EXPECT_TRUE(F(0)->IsFull());
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::CardName(F(2)->mTopCard), "AS");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "QD");
  EXPECT_EQ(h.Window().mStockText, QString::number(Count(game->Stock())));
}

}  // namespace
