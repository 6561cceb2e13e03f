// Double Line: two-sided foundations, twenty piles of up to two cards fed from the waste
// pile and refilled from the stock or the waste pile, no redeal.
#include <gtest/gtest.h>

#include "tests/games/colorado/ColoradoTestSupport.h"

using namespace colorado_test;

namespace {

class DoubleLineTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Double Line")); }
};

// A tableau pile takes the waste pile's top card while it holds fewer than two, and
// nothing from another tableau pile; its top card goes only home.
TEST_F(DoubleLineTest, TheWastePileFeedsTheTableau) {
  ExpectDrops({{&Table::T, 1, "9C", "KH", true, true, 0},
               {&Table::T, 1, "", "KH", true, true, 0},
               {&Table::T, 1, "9C 4D", "KH", true, false, 0},
               {&Table::T, 1, "9C", "KH", false, false, 0},
               {&Table::F, 1, "", "AH", true, true, 4},
               {&Table::F, 1, "AH", "2H", false, true, 4},
               {&Table::F, 5, "", "KH", true, true, 4},
               {&Table::F, 5, "", "AH", true, false, 0}},
              20, {{18, "5S 6S"}});  // the pile under the first, full
  Lay({{F(1), "AH"}, {Waste(), "AH"}});
  EXPECT_FALSE(Drags(Waste(), F(2)));
  EXPECT_EQ(h.NewMessages(), QStringList{kAceOnTheLeft});
  EXPECT_EQ(h.Dialogs().back().explanation, kAceToTheRight);
}

// A pile a card going home empties takes the stock's top card at once, or the waste
// pile's once the stock is empty; with both empty it stays empty.
TEST_F(DoubleLineTest, SpacesAreRefilledFromTheStockThenTheWastePile) {
  struct Case {
    bool stock;
    const char* waste;
    const char* refill;
  } cases[] = {{true, "3C", "JH"}, {false, "3C", "3C"}, {false, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refill);
    for (const char* pile : {"QS 2D", "2D"}) {
      LayFilled({{F(1), "AD"}, {T(5), pile}, {Waste(), c.waste}}, kFillers, QStringLiteral("JH"));
      if (!c.stock) EmptyStockUnder(T(1));
      DoubleClick(T(5));
      EXPECT_EQ(Text(F(1)), "AD 2D");
      // The pile's last card going home leaves a space.
      EXPECT_EQ(Text(T(5)), QString::fromLatin1(pile[1] == 'S' ? "QS" : c.refill));
      h.Table().GameUndo();
    }
  }
}

// A press on the stock deals its card, even where a two-card pile of the row above
// reaches into the stock's first pixel rows: no tableau card is lifted with it.
TEST_F(DoubleLineTest, APressOnTheStockOnlyDeals) {
  StackClass* above = nullptr;
  for (StackClass* pile : game->Tableau())
    if (pile->mPosX == Stock()->mPosX) above = pile;  // the lower row's pile of that column
  ASSERT_NE(above, nullptr);
  Lay({{above, "8C 9D"}});
  ASSERT_GE(above->mTopCard->mPosY + h.Table().GetCardHeight(), Stock()->mPosY);
  const int stock = Count(Stock());
  const QPoint both(Stock()->mPosX + 10, Stock()->mPosY);
  ASSERT_TRUE(above->IsPointInside(both.x(), both.y()));
  h.Press(both);
  h.Drag(both + QPoint(30, 30));
  EXPECT_EQ(h.Table().mDragStack, nullptr);
  h.Release(both + QPoint(30, 30));
  EXPECT_EQ(Count(Stock()), stock - 1);
  EXPECT_EQ(Text(above), "8C 9D");
  EXPECT_EQ(Undos(), 1u);
}

TEST_F(DoubleLineTest, TheLastCardHomeWinsOnce) {
  const char* suits[] = {"S", "H", "C", "D"};
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int k = 0; k < 4; ++k) {
    piles.push_back({F(k + 1), SuitRun(suits[k], 1, 13)});
    piles.push_back({F(k + 5), SuitRun(suits[k], 13, k == 0 ? 12 : 13, -1)});
  }
  piles.push_back({Waste(), "AS"});
  Lay(piles);
  DoubleClick(Waste());
  ExpectWonOnce();
}

}  // namespace
