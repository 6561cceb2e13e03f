// Emporer of Germany: a King laid aside in a cross of foundations that end at their
// Queens, a tableau built down regardless of suit, and one redeal.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/windmill/WindmillTestSupport.h"

using namespace windmill_test;

namespace {

class EmporerOfGermanyTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Emporer of Germany")); }
  StackClass* Emporer() const { return Pile(0); }
};

// One card moves at a time, from a tableau pile or the waste pile: down by one in any
// suit on the tableau (any card on a space), up in suit on a foundation, the King
// followed by the Ace.
TEST_F(EmporerOfGermanyTest, EachPileTakesWhatItsRuleAllows) {
  ExpectDrops({{&Table::T, 1, "9C", "8H", false, true, 0},
               {&Table::T, 1, "9C", "8C", true, true, 0},
               {&Table::T, 1, "2D", "AS", false, true, 0},
               {&Table::T, 1, "9C", "7H", false, false, 0},
               {&Table::T, 1, "9C", "10H", true, false, 0},
               {&Table::T, 1, "AD", "KS", false, false, 0},
               {&Table::T, 1, "", "KS", false, true, 0},
               {&Table::T, 1, "", "4D", true, true, 0},
               {&Table::F, 2, "KS", "AS", false, true, 3},
               {&Table::F, 2, "KS", "AH", true, false, 0},
               {&Table::F, 2, "KS", "2S", false, false, 0},
               {&Table::F, 1, "AH", "2H", true, true, 3},
               {&Table::F, 1, "AH", "2D", false, false, 0},
               {&Table::F, 3, "KC AC", "3C", false, false, 0},
               {&Table::F, 3, "KC AC", "2C", false, true, 3}},
              4, {{0, "KH"}});
}

// The King laid aside and the foundations give up nothing; the emporer, the stock and
// the waste pile take nothing.
TEST_F(EmporerOfGermanyTest, TheEmporerAndTheFoundationsStayPut) {
  EXPECT_EQ(h.Lifted(Emporer()->mTopCard), 0);
  EXPECT_EQ(h.Lifted(F(2)->mTopCard), 0);
  for (StackClass* onto : {Emporer(), Stock(), Waste()}) {
    Lay({{Emporer(), "KH"}, {T(1), "QD"}, {Waste(), "JC"}});
    EXPECT_FALSE(Drags(T(1), onto));
    EXPECT_EQ(Text(T(1)), "QD");
  }
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(EmporerOfGermanyTest, TheStockIsRedealtOnce) {
  Lay({{Emporer(), "KH"}, {Waste(), "5C 6D"}});
  EmptyStockUnder(T(1));
  ExpectRedeals(1, QStringLiteral("The stock can only be redealt once."),
                QStringLiteral("Stock: Deals 1 card to the waste pile. %1 of 1 redeals left."));
}

// Automatic play takes a tableau card and then the waste card it uncovered the way
// for, in two passes, as one undo step; a double click on the stock only deals.
TEST_F(EmporerOfGermanyTest, AutomaticPlayAndDoubleClicks) {
  Lay({{Emporer(), "KH"}, {F(2), "KS"}, {T(1), "9D"}, {T(2), "AS"}, {T(3), "9C"}, {T(4), "8D"}, {Waste(), "2S"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(2)), "KS AS 2S");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Undos(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(F(2)), "KS");

  DoubleClick(T(1));
  EXPECT_EQ(Undos(), 0u);
  DoubleClick(T(2));
  EXPECT_EQ(Text(F(2)), "KS AS");
  EXPECT_EQ(Undos(), 1u);
  const int stock = Count(Stock());
  DoubleClick(Stock());
  EXPECT_EQ(Count(Stock()), stock - 2);
  EXPECT_EQ(Undos(), 3u);
}

TEST_F(EmporerOfGermanyTest, TheLastCardHomeWinsOnce) {
  Lay({{Emporer(), "KH"}, {F(1), SuitRun("H", 1, 11)}, {F(2), SuitRun("S", 13, 13)}, {F(3), SuitRun("C", 13, 13)},
       {F(4), SuitRun("D", 13, 13)}, {Waste(), "QH"}});
  ASSERT_TRUE(Stock()->IsEmpty());
  DoubleClick(Waste());
  EXPECT_EQ(Count(F(1)), 12);
  ExpectWonOnce();
}

}  // namespace
