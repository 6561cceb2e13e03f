// Twenty: foundations begun by the deal, twenty piles whose top cards go only home, and
// a stock that deals onto every pile at once and refills emptied ones.
#include <gtest/gtest.h>

#include "tests/games/colorado/ColoradoTestSupport.h"

using namespace colorado_test;

namespace {

class TwentyTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Twenty")); }
};

TEST_F(TwentyTest, EachPileTakesWhatItsRuleAllows) {
  ExpectDrops({{&Table::F, 1, "AS", "2S", false, true, 5},
               {&Table::F, 5, "KS", "2S", false, false, 0},
               {&Table::F, 5, "KS", "QS", false, true, 5},
               {&Table::F, 1, "AS", "QS", false, false, 0},
               {&Table::F, 1, "AS 2S 3S 4S 5S 6S", "7S", false, true, 5},
               {&Table::F, 5, "KS QS JS 10S 9S 8S", "7S", false, true, 5},
               {&Table::T, 1, "9D", "8C", false, false, 0}},
              20);
  // A card that fits both foundations of its suit goes up by a double click.
  LayFilled({{F(1), "AS 2S 3S 4S 5S 6S"}, {F(5), "KS QS JS 10S 9S 8S"}, {T(20), "7S"}}, kFillers);
  DoubleClick(T(20));
  EXPECT_EQ(Text(F(1)).right(2), "7S");
  // Nothing goes on the stock.
  Lay({{T(1), "9D"}});
  EXPECT_FALSE(Drags(T(1), Stock()));
}

// A press on the stock deals one card onto each pile in turn, as one move; sixteen cards
// reach the first sixteen piles; one undo takes them all back.
TEST_F(TwentyTest, TheStockDealsOntoEveryPile) {
  Lay({}, QString());
  while (Count(Stock()) > 16) TableHarness::PutOn(F(1), Stock()->mTopCard, kFaceUp);
  const QString position = h.TableText();
  ClickStock();
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(Count(T(n)), n <= 16 ? 1 : 0) << n;
  EXPECT_EQ(T(1)->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
  ClickStock();
  EXPECT_EQ(Undos(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), position);
}

// A pile whose last card goes home takes the stock's top card at once, inside the move.
TEST_F(TwentyTest, SpacesAreRefilledFromTheStock) {
  LayFilled({{F(2), "AH"}, {T(9), "2H"}}, kFillers, QStringLiteral("JD"));
  const int stock = Count(Stock());
  EXPECT_TRUE(Drags(T(9), F(2)));
  EXPECT_EQ(Text(T(9)), "JD");
  EXPECT_EQ(h.Window().mStockText, QString::number(stock - 1));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), -104 + 5);
}

TEST_F(TwentyTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 0; k < 4; ++k) {
    piles.push_back({F(k + 1), SuitRun(suits[k], 1, k == 0 ? 12 : 13)});
    piles.push_back({F(k + 5), SuitRun(suits[k], 13, 13, -1)});
  }
  piles.push_back({T(10), "KS"});
  Lay(piles);
  h.Table().GameAutoPlay();
  ExpectWonOnce();
}

}  // namespace
