// Sultan of Turkey: a King laid aside in a square of eight foundations built up in suit
// to their Queens, single-card places the player fills, two redeals that shuffle.
#include <gtest/gtest.h>

#include "tests/games/windmill/WindmillTestSupport.h"

using namespace windmill_test;

namespace {

class SultanOfTurkeyTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Sultan of Turkey")); }
  StackClass* Sultan() const { return Pile(0); }
};

TEST_F(SultanOfTurkeyTest, EachPileTakesWhatItsRuleAllows) {
  ExpectDrops({{&Table::F, 1, "KS", "AS", false, true, 3},
               {&Table::F, 1, "KS", "AH", true, false, 0},
               {&Table::F, 1, "KS AS", "2S", true, true, 3},
               {&Table::F, 1, "KS AS", "3S", false, false, 0},
               {&Table::F, 7, "AH", "2H", false, true, 3},
               {&Table::F, 7, "AH", "AH", true, false, 0},
               {&Table::T, 1, "", "QD", true, true, 0},
               {&Table::T, 1, "", "QD", false, true, 0},
               {&Table::T, 1, "5C", "4H", true, false, 0}},
              8, {{0, "KH"}});
  // A full foundation, up to its Queen, takes nothing.
  Lay({{Sultan(), "KH"}, {F(1), SuitRun("S", 13, 13)}, {T(1), "AS"}});
  EXPECT_FALSE(Drags(T(1), F(1)));
  EXPECT_EQ(h.Lifted(Sultan()->mTopCard), 0);
  EXPECT_EQ(h.Lifted(F(1)->mTopCard), 0);
}

// Where both foundations of a suit take a card, a double click sends it to the
// lower-numbered one.
TEST_F(SultanOfTurkeyTest, TheFirstOfTwoFoundationsGetsTheCard) {
  Lay({{Sultan(), "KH"}, {F(2), "KH AH"}, {F(7), "AH"}, {T(4), "2H"}, {T(5), "2H"}});
  DoubleClick(T(4));
  EXPECT_EQ(Text(F(2)), "KH AH 2H");
  DoubleClick(T(5));
  EXPECT_EQ(Text(F(7)), "AH 2H");
  EXPECT_TRUE(T(4)->IsEmpty());  // never refilled
}

// The empty stock takes the waste pile back twice, shuffled by the deal number each
// time: the same play gives the same stock; a third time it only says why.
TEST_F(SultanOfTurkeyTest, TheStockIsRedealtTwiceAndShuffled) {
  QString shuffled;
  for (int game = 0; game < 2; ++game) {
    Deal(QStringLiteral("Sultan of Turkey"), 31);
    Lay({{Sultan(), "KH"}, {Waste(), "2C 3D 4H 5S 6C 7D 8H 9S"}});
    EmptyStockUnder(T(1));
    ClickStock();
    EXPECT_EQ(Count(Stock()), 8);
    EXPECT_EQ(Stock()->GetNumCards(kFaceDown), 8);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Undos(), 1u);
    if (game == 0) shuffled = Text(Stock());
    EXPECT_EQ(Text(Stock()), shuffled);
  }
  for (int redeal = 2; redeal <= 3; ++redeal) {
    for (int k = 0; k < 8; ++k) ClickStock();
    ClickStock();
  }
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 18);
  EXPECT_EQ(h.NewMessages(), QStringList{QStringLiteral("The stock can only be redealt twice.")});
  EXPECT_EQ(Count(Waste()), 8);
  h.Table().GameUndo();
  EXPECT_EQ(Count(Stock()), 1);
  for (int k = 0; k < 8; ++k) h.Table().GameUndo();
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 17);
}

TEST_F(SultanOfTurkeyTest, TheLastCardHomeWinsOnce) {
  Lay({{Sultan(), "KH"},
       {F(1), SuitRun("S", 13, 13)},
       {F(2), SuitRun("H", 13, 13)},
       {F(3), SuitRun("S", 13, 13)},
       {F(4), SuitRun("D", 13, 13)},
       {F(5), SuitRun("D", 13, 13)},
       {F(6), SuitRun("C", 13, 13)},
       {F(7), SuitRun("H", 1, 12)},
       {F(8), SuitRun("C", 13, 12)},
       {Waste(), "QC"}});
  DoubleClick(Waste());
  ExpectWonOnce();
}

}  // namespace
