// Kingdom: eight foundations built up regardless of suit, one begun by the deal, eight
// single-card places the player fills, no redeal.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/windmill/WindmillTestSupport.h"

using namespace windmill_test;

namespace {

class KingdomTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Kingdom")); }
};

TEST_F(KingdomTest, EachPileTakesWhatItsRuleAllows) {
  ExpectDrops({{&Table::F, 2, "", "AD", false, true, 3},
               {&Table::F, 2, "", "2D", true, false, 0},
               {&Table::F, 2, "AS", "AD", false, false, 0},
               {&Table::F, 2, "6C 7H", "8S", true, true, 3},
               {&Table::F, 2, "6C 7H", "8H", false, true, 3},
               {&Table::F, 2, "6C 7H", "9H", false, false, 0},
               {&Table::F, 2, "QC KH", "AS", false, false, 0},
               {&Table::T, 1, "", "KD", false, true, 0},
               {&Table::T, 1, "", "3C", true, true, 0},
               {&Table::T, 1, "9D", "8C", true, false, 0},
               {&Table::T, 1, "9D", "10C", false, false, 0}},
              8);
  // Nothing goes on the stock or the waste pile, and a foundation gives up nothing.
  Lay({{T(1), "5H"}, {F(1), "AS"}, {Waste(), "7C"}});
  EXPECT_FALSE(Drags(T(1), Waste()));
  EXPECT_FALSE(Drags(T(1), Stock()));
  EXPECT_EQ(h.Lifted(F(1)->mTopCard), 0);
  EXPECT_EQ(Undos(), 0u);
}

// An Ace sent home by a double click or automatic play goes to the first empty
// foundation (the second, after the deal); the place it left stays empty.
TEST_F(KingdomTest, AnAceGoesToTheFirstEmptyFoundation) {
  Lay({{F(1), "AS"}, {F(3), "AC"}, {T(4), "AH"}, {T(5), "AD"}, {T(1), "QD"}});
  DoubleClick(T(4));
  EXPECT_EQ(Text(F(2)), "AH");
  EXPECT_TRUE(T(4)->IsEmpty());
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(4)), "AD");
  EXPECT_TRUE(T(5)->IsEmpty());
  EXPECT_EQ(Undos(), 2u);
  EXPECT_EQ(Score(), -104 + 6);
}

TEST_F(KingdomTest, TheEmptyStockDoesNothing) {
  Lay({{Waste(), "4C"}, {T(1), "2C"}});
  EmptyStockUnder(T(2));
  const QString position = h.TableText();
  ClickStock();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(h.NewMessages().isEmpty());
}

TEST_F(KingdomTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 0; k < 8; ++k) piles.push_back({F(k + 1), SuitRun(suits[k % 4], 1, k == 7 ? 12 : 13)});
  piles.push_back({Waste(), "KD"});
  Lay(piles);
  EXPECT_TRUE(Drags(Waste(), F(8)));
  ExpectWonOnce();
}

}  // namespace
