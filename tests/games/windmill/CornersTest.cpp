// Corners: foundations begun by the deal's search for each suit and built round the
// ranks, a cross of single cards refilled from the stock, two redeals.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/windmill/WindmillTestSupport.h"

using namespace windmill_test;

namespace {

const QString kRedealTwice = QStringLiteral("The stock can only be redealt twice.");

class CornersTest : public ::testing::Test, public Table {
 protected:
  void SetUp() override { Deal(QStringLiteral("Corners")); }
};

TEST_F(CornersTest, EachFoundationBeginsWithTheFirstCardOfItsSuit) {
  for (int number : {1, 77, 4242, 999999999}) {
    SCOPED_TRACE(number);
    Deal(QStringLiteral("Corners"), number);
    const int suits[] = {3, 4, 1, 2};  // hearts, spades, clubs, diamonds
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(Count(F(k + 1)), 1);
      EXPECT_EQ(F(k + 1)->mTopCard->mSuit, suits[k]);
      EXPECT_EQ(F(k + 1)->mTopCard->mFace, kFaceUp);
    }
  }
}

// A foundation takes the next card of its suit, the Ace after the King, from the cross
// or the waste pile; nothing else, and nothing goes on the cross.
TEST_F(CornersTest, FoundationsBuildUpInSuitRoundTheRanks) {
  ExpectDrops({{&Table::F, 1, "7H", "8H", false, true, 3},
               {&Table::F, 1, "7H", "8H", true, true, 3},
               {&Table::F, 1, "KH", "AH", false, true, 3},
               {&Table::F, 1, "QH", "KH", true, true, 3},
               {&Table::F, 1, "7H", "8D", false, false, 0},
               {&Table::F, 1, "7H", "9H", false, false, 0},
               {&Table::F, 1, "7H", "6H", true, false, 0},
               {&Table::F, 1, "KH", "2H", false, false, 0}},
              3, {{4, "2C"}});
  // A waste card let go on the cross goes back, over a card or over a space.
  Lay({{Waste(), "5D"}, {T(1), "2C"}, {T(2), ""}});
  EXPECT_FALSE(Drags(Waste(), T(1)));
  EXPECT_FALSE(Drags(Waste(), T(2)));
  EXPECT_EQ(Text(Waste()), "5D");
  EXPECT_EQ(Undos(), 0u);
}

// A card of the cross that goes home is replaced at once by the stock's top card, or the
// waste pile's once the stock is empty; the refill is part of the move.
TEST_F(CornersTest, TheCrossIsRefilledInsideTheMove) {
  struct Case {
    bool stock;
    const char* waste;
    const char* refill;  // what the space gets, "" for nothing
  } cases[] = {{true, "4D", "9S"}, {false, "4D", "4D"}, {false, "", ""}};
  for (int way = 0; way < 3; ++way)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(way) + ": waste " + c.waste + (c.stock ? "" : ", no stock"));
      Lay({{F(1), "7H"}, {T(1), "QC"}, {T(2), "8H"}, {T(3), "QD"}, {T(4), "QS"}, {T(5), "JC"}, {Waste(), c.waste}},
          "9S");
      if (!c.stock) EmptyStockUnder(T(1));
      const QString position = h.TableText();
      const int stock = Count(Stock()), moves = Moves();
      if (way == 0) {
        EXPECT_TRUE(Drags(T(2), F(1)));
      }
      if (way == 1) DoubleClick(T(2));
      if (way == 2) h.Table().GameAutoPlay();
      EXPECT_EQ(Text(F(1)), "7H 8H");
      EXPECT_EQ(Text(T(2)), QString::fromLatin1(c.refill));
      EXPECT_EQ(Count(Stock()), c.stock ? stock - 1 : 0);
      EXPECT_EQ(h.Window().mStockText, QString::number(Count(Stock())));
      EXPECT_EQ(Moves() - moves, 1);
      EXPECT_EQ(Undos(), 1u);
      h.Table().GameUndo();
      EXPECT_EQ(h.TableText(), position);
    }
}

// The empty stock takes the waste pile back twice; with the waste pile empty too, a
// press does nothing and says nothing.
TEST_F(CornersTest, TheStockIsRedealtTwice) {
  Lay({{Waste(), "3C 9D KS"}, {T(1), "2C"}});
  EmptyStockUnder(T(2));
  ExpectRedeals(2, kRedealTwice, QStringLiteral("Stock: Deals 1 card to the waste pile. %1 of 2 redeals left."));

  Lay({{T(1), "2C"}});
  EmptyStockUnder(T(2));
  ClickStock();
  EXPECT_TRUE(h.NewMessages().isEmpty());
  EXPECT_EQ(h.Window().mStockText, "0");
}

// Automatic play goes on through the cards the refills bring, as one undo step; with
// nothing to play it leaves no step but starts the clock.
TEST_F(CornersTest, AutomaticPlayFollowsTheRefills) {
  Lay({{F(1), "4H"}, {T(3), "5H"}, {T(1), "QC"}, {T(2), "QD"}, {T(4), "QS"}, {T(5), "JC"}}, "8S 7H 6H");
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "4H 5H 6H 7H");
  EXPECT_EQ(Moves(), 3);
  EXPECT_EQ(Score(), -52 + 9);
  EXPECT_EQ(Undos(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(F(1)), "4H");

  Deal(QStringLiteral("Corners"));
  Lay({{F(1), "4H"}, {T(3), "QC"}});
  EXPECT_FALSE(h.Game()->mStarted);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 0u);
  EXPECT_TRUE(h.Game()->mStarted);
  // Nor does a double click on a card that goes nowhere.
  DoubleClick(T(3));
  EXPECT_EQ(Undos(), 0u);
}

TEST_F(CornersTest, TheLastCardHomeWinsOnce) {
  Lay({{F(1), SuitRun("H", 13, 12)}, {F(2), SuitRun("S", 5, 13)}, {F(3), SuitRun("C", 9, 13)},
       {F(4), SuitRun("D", 13, 13)}, {T(4), "QH"}});
  ASSERT_TRUE(Stock()->IsEmpty());
  EXPECT_FALSE(h.Game()->mWon);
  EXPECT_TRUE(Drags(T(4), F(1)));
  ExpectWonOnce();
}

}  // namespace
