// Royal Rendezvous: sixteen foundations built by ones and by twos to their full counts
// and four that take single Kings; single cards that go only home, refilled from the
// waste pile or the stock.
#include <gtest/gtest.h>

#include "tests/games/colorado/ColoradoTestSupport.h"

using namespace colorado_test;

namespace {

class RoyalRendezvousTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Royal Rendezvous")); }
};

// Each row builds in suit until it holds its count; a King pile takes one King once the
// by-twos row of its suit shows its King.
TEST_F(RoyalRendezvousTest, EachFoundationTakesWhatItsRowAllows) {
  ExpectDrops({{&Table::F, 1, "AS", "2S", false, true, 3},
               {&Table::F, 1, "AS", "3S", true, false, 0},
               {&Table::F, 1, "AS", "2H", false, false, 0},
               {&Table::F, 1, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS", "KS", false, false, 0},
               {&Table::F, 5, "AS", "3S", true, true, 3},
               {&Table::F, 5, "AS", "2S", false, false, 0},
               {&Table::F, 5, "AS 3S 5S 7S 9S JS", "KS", false, true, 3},
               {&Table::F, 5, "AS 3S 5S 7S 9S JS KS", "2S", false, false, 0},
               {&Table::F, 9, "2S", "4S", true, true, 3},
               {&Table::F, 9, "2S", "3S", false, false, 0},
               {&Table::F, 9, "2S 4S 6S 8S 10S QS", "AS", false, false, 0},
               {&Table::F, 13, "", "KS", false, false, 0},
               {&Table::F, 13, "", "QS", false, false, 0}},
              16);
  ExpectDrops({{&Table::F, 14, "", "KS", true, true, 3},
               {&Table::F, 13, "", "KS", false, true, 3},
               {&Table::F, 13, "KH", "KS", false, false, 0},
               {&Table::F, 13, "", "KH", false, false, 0}},
              16, {{4, "AS 3S 5S 7S 9S JS KS"}});
  // Nothing goes on the tableau, the waste pile or the stock.
  Lay({{T(1), "9D"}, {T(2), ""}, {Waste(), "5C"}});
  EXPECT_FALSE(Drags(Waste(), T(1)));
  EXPECT_FALSE(Drags(Waste(), T(2)));
  EXPECT_FALSE(Drags(T(1), Stock()));
  EXPECT_EQ(Undos(), 0u);
}

// A tableau place a card going home empties takes the waste pile's top card, or the
// stock's while the waste pile is empty, inside the move: a card going home is one move.
TEST_F(RoyalRendezvousTest, SpacesAreRefilledInsideTheMove) {
  struct Case {
    const char* waste;
    bool stock;
    const char* refill;
  } cases[] = {{"8C", true, "8C"}, {"", true, "JH"}, {"", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refill);
    LayFilled({{F(1), "AS"}, {T(6), "2S"}, {Waste(), c.waste}}, kFillers, QStringLiteral("JH"));
    if (!c.stock) EmptyStockUnder(T(1));
    const int moves = Moves();
    DoubleClick(T(6));
    EXPECT_EQ(Text(F(1)), "AS 2S");
    EXPECT_EQ(Text(T(6)), QString::fromLatin1(c.refill));
    EXPECT_EQ(Moves() - moves, 1);
    EXPECT_EQ(h.Window().mStockText, QString::number(Count(Stock())));
  }
}

// A Three that fits both its row of ones (showing the Two) and its row of odd cards
// (showing the Ace) goes to the row of ones, by a double click or automatic play.
TEST_F(RoyalRendezvousTest, TheFirstFoundationThatFitsGetsTheCard) {
  for (int way = 0; way < 2; ++way) {
    LayFilled({{F(1), "AS 2S"}, {F(5), "AS"}, {T(3), "3S"}}, kFillers);
    if (way == 0) DoubleClick(T(3));
    if (way == 1) h.Table().GameAutoPlay();
    EXPECT_EQ(Text(F(1)), "AS 2S 3S");
    EXPECT_EQ(Text(F(5)), "AS");
  }
}

TEST_F(RoyalRendezvousTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 0; k < 4; ++k) {
    piles.push_back({F(k + 1), SuitRun(suits[k], 1, 12)});
    piles.push_back({F(k + 5), SuitRun(suits[k], 1, 7, 2)});
    piles.push_back({F(k + 9), SuitRun(suits[k], 2, 6, 2)});
    if (k < 3) piles.push_back({F(k + 13), QStringLiteral("K") + suits[k]});
  }
  piles.push_back({Waste(), "KD"});
  Lay(piles);
  DoubleClick(Waste());
  EXPECT_EQ(Text(F(16)), "KD");
  ExpectWonOnce();
}

}  // namespace
