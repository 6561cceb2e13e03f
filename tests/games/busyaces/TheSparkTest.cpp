// The Spark's stock and its two waste heaps: three cards a click to each heap in turn, a
// fan over each waste pile whose top card alone plays.
#include <gtest/gtest.h>

#include "games/busyaces/TheSparkClass.h"
#include "tests/games/busyaces/BusyAcesTestSupport.h"

using namespace busyaces_test;

namespace {

class TheSparkTest : public ::testing::Test, public FamilyTest {
 protected:
  void SetUp() override { NewDeal(); }
  void NewDeal() {
    Deal("The Spark");
    spark = h.Game<TheSparkClass>();
    ASSERT_NE(spark, nullptr);
  }
  StackClass* Heap(int n) const { return spark->WastePile(n - 1); }
  StackClass* Fan(int n) const { return spark->Fan(n - 1); }
  TheSparkClass* spark = nullptr;
};

TEST_F(TheSparkTest, EachFanLiesOnItsWastePile) {
  EXPECT_EQ(Heap(1)->mStackID, 21);
  EXPECT_EQ(Heap(2)->mStackID, 22);
  EXPECT_EQ(Fan(1)->mStackID, 23);
  EXPECT_EQ(Fan(2)->mStackID, 24);
  EXPECT_EQ(h.Table().mStacks.size(), 25u);
  EXPECT_EQ(QPoint(Fan(1)->mPosX, Fan(1)->mPosY), QPoint(266, 248));
  EXPECT_EQ(QPoint(Heap(1)->mPosX, Heap(1)->mPosY), QPoint(266, 248));
  EXPECT_EQ(QPoint(Fan(2)->mPosX, Fan(2)->mPosY), QPoint(378, 248));
  EXPECT_EQ(QPoint(Heap(2)->mPosX, Heap(2)->mPosY), QPoint(378, 248));
  EXPECT_DOUBLE_EQ(Fan(1)->mFaceUpDisplaceX, 0.2);
  EXPECT_EQ(TableHarness::PlaceholderShown(Fan(1)), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(Heap(2)), 14);
}

TEST_F(TheSparkTest, TheStockDealsThreeCardsToEachHeapInTurn) {
  const std::vector<CardClass*> stock = TableHarness::Cards(Stock());
  const size_t top = stock.size() - 1;
  ClickStock();
  EXPECT_EQ(TableHarness::Cards(Fan(1)), (std::vector<CardClass*>{stock[top], stock[top - 1], stock[top - 2]}));
  EXPECT_EQ(Fan(1)->GetNumCards(kFaceUp), 3);
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
  EXPECT_EQ(h.Window().mStockText, "89");
  ClickStock();
  EXPECT_EQ(Count(Fan(2)), 3);
  EXPECT_EQ(game->mExtraData, 1);
  const QString twoDeals = h.TableText();

  // The first heap's fan goes onto its waste pile, in its order, under three new cards.
  const QString fan = Text(Fan(1));
  ClickStock();
  EXPECT_EQ(Text(Heap(1)), fan);
  EXPECT_EQ(Fan(1)->mBottomCard, stock[top - 6]);
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(Score(), -104);  // a deal scores nothing

  // Undo gives the deal back to the same heap.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), twoDeals);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(h.Window().mStockText, "86");

  // Thirty-one clicks from the deal empty the stock; the last deals two cards to the
  // first heap. Then a click does nothing.
  NewDeal();
  for (int k = 0; k < 31; ++k) ClickStock();
  EXPECT_EQ(Count(Heap(1)) + Count(Fan(1)), 47);
  EXPECT_EQ(Count(Fan(1)), 2);
  EXPECT_EQ(Count(Heap(2)) + Count(Fan(2)), 45);
  EXPECT_EQ(h.Window().mStockText, "0");
  const QString dealtOut = h.TableText();
  ClickStock();
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(Moves(), 31);
  EXPECT_EQ(Undos(), 31u);
}

// Only the fan's top card lifts, and only where it shows; a double click anywhere on the
// fan offers it. The waste pile under an empty fan plays its top card.
TEST_F(TheSparkTest, TheFanCoversItsWastePile) {
  Lay({{Fan(1), "9C 8D 7H"}, {Heap(1), "QS"}, {F(2), Sequence("H", 13, 6, -1)}, {T(1), ""}});
  // Dragged from a covered card towards the empty tableau pile, nothing comes along.
  h.DragTo(h.PointOnCard(Fan(1)->mBottomCard->mNextCard), h.PointOnPile(T(1)));
  EXPECT_TRUE(T(1)->IsEmpty());
  EXPECT_EQ(Count(Fan(1)), 3);
  h.DoubleClick(h.PointOnCard(Fan(1)->mBottomCard));
  EXPECT_EQ(Text(F(2)), Sequence("H", 13, 7, -1));
  EXPECT_EQ(Undos(), 1u);

  // A fan card fills an empty tableau pile; so does the waste pile's once the fan is empty.
  EXPECT_TRUE(Drags(Fan(1), T(1)));
  EXPECT_TRUE(Drags(Fan(1), T(2)));
  EXPECT_TRUE(Fan(1)->IsEmpty());
  EXPECT_TRUE(Drags(Heap(1), T(3)));
  EXPECT_EQ(Text(T(3)), "QS");
  EXPECT_TRUE(h.Dialogs().empty());
}

// Automatic play offers each heap's card in play: the fan's last card, then the waste
// card it uncovers, in one run and one undo step.
TEST_F(TheSparkTest, AutomaticPlayGoesOnUnderTheFan) {
  Lay({{Fan(1), "2S"}, {Heap(1), "10D AS"}, {F(1), Sequence("S", 13, 11, -1)}, {Fan(2), "3C"}, {F(3), ""}});
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), Sequence("S", 13, 13, -1));
  EXPECT_EQ(Text(Heap(1)), "10D");
  EXPECT_EQ(Text(Fan(2)), "3C");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Undos(), 1u);
}

}  // namespace
