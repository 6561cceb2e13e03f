// Propeller: four Aces laid aside on the hub, foundations begun by any Two and built up
// regardless of suit, single-card places the player fills, no redeal.
#include <gtest/gtest.h>

#include "tests/games/windmill/WindmillTestSupport.h"

using namespace windmill_test;

namespace {

class PropellerTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Propeller")); }
  StackClass* Hub() const { return Pile(12); }
};

TEST_F(PropellerTest, EachPileTakesWhatItsRuleAllows) {
  ExpectDrops({{&Table::F, 1, "", "2C", false, true, 5},
               {&Table::F, 1, "", "2H", true, true, 5},
               {&Table::F, 1, "", "3C", false, false, 0},
               {&Table::F, 1, "2S", "3H", false, true, 5},
               {&Table::F, 1, "9D 10D", "JS", true, true, 5},
               {&Table::F, 1, "2S", "4S", false, false, 0},
               {&Table::F, 1, "QD KD", "3S", false, false, 0},
               {&Table::T, 1, "", "7H", true, true, 0},
               {&Table::T, 1, "", "7H", false, true, 0},
               {&Table::T, 1, "5C", "4H", true, false, 0}},
              8, {{12, "AD AC AH AS"}});
}

// The Aces stay on the hub: a press there lifts nothing, a double click plays nothing,
// and nothing is dropped there.
TEST_F(PropellerTest, TheHubKeepsItsAces) {
  EXPECT_EQ(Text(Hub()), "AD AC AH AS");
  EXPECT_EQ(h.Lifted(Hub()->mTopCard), 0);
  DoubleClick(Hub());
  EXPECT_EQ(Undos(), 0u);
  Lay({{Hub(), "AD AC AH AS"}, {T(2), "2S"}, {T(3), "9H"}});
  EXPECT_FALSE(Drags(T(2), Hub()));
  EXPECT_EQ(Text(Hub()), "AD AC AH AS");
}

// Twos go to the first empty foundations in turn; a card that fits two foundations goes
// to the lower-numbered; the places they leave stay empty.
TEST_F(PropellerTest, AutomaticPlayFillsTheFoundationsInOrder) {
  Lay({{Hub(), "AD AC AH AS"}, {T(1), "2C"}, {T(2), "2H"}, {T(3), "3S"}, {T(4), "9D"}, {Waste(), "4D"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "2C 3S 4D");
  EXPECT_EQ(Text(F(2)), "2H");
  EXPECT_TRUE(T(1)->IsEmpty());
  EXPECT_TRUE(T(3)->IsEmpty());
  EXPECT_EQ(Moves(), 4);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(Score(), -52 + 20);
}

TEST_F(PropellerTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles = {{Hub(), "AD AC AH AS"}};
  for (int k = 0; k < 4; ++k) piles.push_back({F(k + 1), SuitRun(suits[k], 2, k == 3 ? 11 : 12)});
  piles.push_back({T(6), "KD"});
  Lay(piles);
  EXPECT_FALSE(h.Game()->mWon);
  EXPECT_TRUE(Drags(T(6), F(4)));
  ExpectWonOnce();
}

}  // namespace
