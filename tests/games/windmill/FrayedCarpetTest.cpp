// Frayed Carpet: Aces dealt to the foundations, a carpet of single cards that play only
// home, spaces filled from the waste pile alone, no redeal.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/windmill/WindmillTestSupport.h"

using namespace windmill_test;

namespace {

class FrayedCarpetTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Frayed Carpet")); }
};

TEST_F(FrayedCarpetTest, EachPileTakesWhatItsRuleAllows) {
  ExpectDrops({{&Table::F, 1, "AS", "2S", false, true, 4},
               {&Table::F, 1, "AS", "2S", true, true, 4},
               {&Table::F, 1, "AS", "2H", false, false, 0},
               {&Table::F, 1, "AS", "3S", true, false, 0},
               {&Table::F, 2, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH", "KH", false, true, 4},
               {&Table::F, 2, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH", "KH", false, false, 0},
               {&Table::T, 1, "", "KD", true, true, 0},
               {&Table::T, 1, "", "3C", true, true, 0},
               {&Table::T, 1, "", "3C", false, false, 0},
               {&Table::T, 1, "9D", "3C", true, false, 0}},
              16);
  EXPECT_TRUE(h.Dialogs().empty());
}

// A card played home leaves its place empty until the player fills it from the waste
// pile; the stock is dealt once through.
TEST_F(FrayedCarpetTest, SpacesWaitAndTheStockIsNotRedealt) {
  Lay({{F(1), "AS"}, {T(5), "2S"}, {T(6), "KD"}});
  DoubleClick(T(5));
  EXPECT_EQ(Text(F(1)), "AS 2S");
  EXPECT_TRUE(T(5)->IsEmpty());

  Lay({{Waste(), "4C"}, {T(1), "2C"}});
  EmptyStockUnder(T(2));
  const QString position = h.TableText();
  const size_t undos = Undos();
  ClickStock();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Undos(), undos);
  EXPECT_TRUE(h.NewMessages().isEmpty());
  EXPECT_EQ(HelpOver(Stock()), "Stock: Deals 1 card to the waste pile. No redeals.");
}

// Where the stock and the waste pile meet, a press lifts the waste card and deals
// nothing; a press on a foundation lifts nothing.
TEST_F(FrayedCarpetTest, APressOnTheSeamGoesToTheWastePile) {
  Lay({{Waste(), "7C"}}, "9H");
  const int stock = Count(Stock());
  h.Click(QPoint(Waste()->mPosX + 10, Waste()->mPosY));
  EXPECT_EQ(Count(Stock()), stock);
  EXPECT_EQ(Text(Waste()), "7C");
  Deal(QStringLiteral("Frayed Carpet"));
  EXPECT_EQ(h.Lifted(F(1)->mTopCard), 0);
}

// The waste pile's cards go up one after another, a pass each, as one undo step.
TEST_F(FrayedCarpetTest, AutomaticPlayGoesDownTheWastePile) {
  Lay({{F(3), "AC 2C"}, {Waste(), "4C 3C"}, {T(1), "9D"}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(3)), "AC 2C 3C 4C");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Undos(), 1u);
}

TEST_F(FrayedCarpetTest, TheLastCardHomeWinsOnce) {
  Lay({{F(1), SuitRun("S", 1, 13)}, {F(2), SuitRun("H", 1, 13)}, {F(3), SuitRun("C", 1, 13)}, {F(4), SuitRun("D", 1, 12)},
       {T(9), "KD"}});
  EXPECT_TRUE(Drags(T(9), F(4)));
  ExpectWonOnce();
}

}  // namespace
