// Grandfather's Patience: Double Line's game with one redeal of the stock.
#include <gtest/gtest.h>

#include "tests/games/colorado/ColoradoTestSupport.h"

using namespace colorado_test;

namespace {

class GrandfathersPatienceTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Grandfather’s Patience")); }
};

// Each row names a pile, the cards on it, the card dropped, whether that card comes from the waste
// pile, whether it is taken and the points scored. Pile 18 is laid full with two cards, so a card
// the first tableau pile refuses cannot land there instead.
TEST_F(GrandfathersPatienceTest, EachPileTakesWhatItsRuleAllows) {
  ExpectDrops({{&Table::T, 1, "9C", "KH", true, true, 0},
               {&Table::T, 1, "9C 4D", "KH", true, false, 0},
               {&Table::T, 1, "9C", "KH", false, false, 0},
               {&Table::F, 1, "", "AH", true, true, 3},
               {&Table::F, 5, "", "KH", false, true, 3},
               {&Table::F, 5, "KH QH", "JH", true, true, 3},
               {&Table::F, 1, "", "KH", true, false, 0}},
              20, {{18, "5S 6S"}});
}

// The empty stock takes the waste pile back once; a second time it only says why.
TEST_F(GrandfathersPatienceTest, TheStockIsRedealtOnce) {
  LayFilled({{Waste(), "4S 9H"}}, kFillers);
  EmptyStockUnder(T(1));
  EXPECT_EQ(HelpOver(Stock()), "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left.");
  // The text is the one checked above with %1 in place of the count, which drops from 1 to 0 after
  // the redeal.
  ExpectRedeals(1, QStringLiteral("The stock can only be redealt once."),
                QStringLiteral("Stock: Deals 1 card to the waste pile. %1 of 1 redeals left."));
}

TEST_F(GrandfathersPatienceTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 0; k < 4; ++k) {
    piles.push_back({F(k + 1), SuitRun(suits[k], 1, 13)});
    // With k == 2 the clubs on F(7) stop after 12 cards, King down to Two, so 103 of the 104 cards
    // are home.
    piles.push_back({F(k + 5), SuitRun(suits[k], 13, k == 2 ? 12 : 13, -1)});
  }
  // F(3) already holds its clubs up to the King, which leaves F(7) as the only foundation for this
  // last Ace.
  piles.push_back({T(7), "AC"});
  Lay(piles);
  EXPECT_TRUE(Drags(T(7), F(7)));
  ExpectWonOnce();
}

}  // namespace
