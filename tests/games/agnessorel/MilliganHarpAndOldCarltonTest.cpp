// Milligan Harp and Old Carlton through the table: Carlton's table with a face-down
// staircase, or with any card lifting whatever lies on it.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

class MilliganHarpTest : public GameTest {
 protected:
  void SetUp() override { Deal(QStringLiteral("Milligan Harp"), 13); }
};

class OldCarltonTest : public GameTest {
 protected:
  void SetUp() override { Deal(QStringLiteral("Old Carlton"), 13); }
};

TEST_F(MilliganHarpTest, DealsAStaircaseWithOnlyTheTopCardsFaceUp) {
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(Count(T(k)), static_cast<int>(k + 1));
    EXPECT_EQ(T(k)->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(T(k)->mTopCard->mFace, kFaceUp);
  }
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("68"));
}

// A press turns a face-down end card up as no step; runs lift when in order; an empty
// column takes anything.
TEST_F(MilliganHarpTest, PressesRunsAndSpaces) {
  Arrange({{T(0), QStringLiteral("[4C] [5D]")}, {T(1), QStringLiteral("[2C] 9S 8H 7S")}, {T(2), QStringLiteral("9C 8C 7H")}});
  h.Click(h.PointOnCard(T(0)->mBottomCard));
  EXPECT_EQ(Text(T(0)), QStringLiteral("[4C] [5D]"));
  h.Click(h.PointOnPile(T(0)));
  EXPECT_EQ(Text(T(0)), QStringLiteral("[4C] 5D"));
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_EQ(h.Lifted(TableHarness::Cards(T(1))[1]), 3);
  EXPECT_EQ(h.Lifted(T(2)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(TableHarness::Cards(T(2))[1]), 2);
  ExpectDrops(T(3), T(4), {{"KH", "", true}, {"6H", "7H", false}, {"6H", "7S", true}, {"KS", "AH", false}});
  // A move that uncovers a face-down card turns it up; undo puts back the move whole.
  Arrange({{T(0), QStringLiteral("[2C] 6H")}, {T(5), QStringLiteral("7S")}});
  h.DragCard(T(0)->mTopCard, T(5));
  EXPECT_EQ(Text(T(0)), QStringLiteral("2C"));
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(0)), QStringLiteral("[2C] 6H"));
}

TEST_F(OldCarltonTest, DealsFaceUpAndLiftsAnyCardWithWhatLiesOnIt) {
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(T(k)->GetNumCards(kFaceUp), static_cast<int>(k + 1));
  EXPECT_FALSE(T(0)->mAutoFlip);
  Arrange({{T(0), QStringLiteral("QD 3C 9H")}, {T(1), QStringLiteral("4H")}, {T(2), QStringLiteral("KS")}});
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard), 3);
  // Judged by the card dragged: the 3 of clubs with the 9 on it goes on the red 4.
  h.DragCard(TableHarness::Cards(T(0))[1], T(1));
  EXPECT_EQ(Text(T(1)), QStringLiteral("4H 3C 9H"));
  h.DragCard(T(0)->mBottomCard, T(2));
  EXPECT_EQ(Text(T(2)), QStringLiteral("KS QD"));
  ExpectDrops(T(3), F(0), {{"AH", "", true}, {"AH 2S", "", false}, {"2S", "AS", true}});
  ExpectDrops(T(3), T(4), {{"8H 2C", "", true}, {"KD", "AS", false}, {"AD", "2C", true}});
}

// Double clicks and automatic play send the columns' top cards home, one undo step each.
TEST_F(OldCarltonTest, DoubleClicksAndAutomaticPlay) {
  Arrange({{T(0), QStringLiteral("5C AS")}, {T(3), QStringLiteral("2S")}, {T(6), QStringLiteral("AS")}});
  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard));
  EXPECT_EQ(Text(F(0)), QStringLiteral("AS"));
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), QStringLiteral("AS 2S"));
  EXPECT_EQ(Text(F(1)), QStringLiteral("AS"));
  EXPECT_EQ(Score(h) + 104, 9);
  EXPECT_EQ(UndoEntries(h), 2u);
  SaveAndRestore();
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(6)), QStringLiteral("AS"));
}

}  // namespace
