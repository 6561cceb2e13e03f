// Wheatsheaf: foundations up from the Aces and down from the Kings in one row, and
// tableau piles built up or down in suit that take no card once empty.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/fifty/FiftyTestSupport.h"

using namespace fiftyt;

namespace {

// Stack IDs: the Ace foundations 0 to 3 (spades, hearts, clubs, diamonds), the King
// foundations 4 to 7, the tableau 8 to 15, the stock 16 and the waste pile 17.
class WheatsheafTest : public FiftyFixture {
 protected:
  void SetUp() override { Deal(kWheatsheaf); }
};

TEST_F(WheatsheafTest, FoundationsAndTableauBuildInSuit) {
  ExpectDrops(kWheatsheaf, 5,
              {{8, "9C 2S", 0, "AS", true},   {8, "9C 3S", 0, "AS", false},  {8, "9C 2H", 0, "AS", false},
               {8, "9C QS", 4, "KS", true},   {8, "9C JS", 4, "KS", false},  {17, "9C QS", 4, "KS", true},
               {8, "9C 6H", 9, "5H", true},   {8, "9C 4H", 9, "5H", true},   {8, "9C 6D", 9, "5H", false},
               {8, "9C KS", 9, "AS", false},  {8, "9C AS", 9, "KS", false},  {8, "9C 5H", 9, "5H 6H", true},
               {17, "9C 6H", 9, "5H", true},  {8, "9C 5H", 9, "", false},    {8, "9C 2S", 17, "3S", false}});
}

// A tableau pile lifts its end card only; the waste pile its top card.
TEST_F(WheatsheafTest, OnlyEndCardsLift) {
  Arrange({{Tableau(1), "9C 8C 7C"}, {Waste(), "5D 4D"}});
  EXPECT_EQ(h.Lifted(Tableau(1)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(Tableau(1)->mTopCard), 1);
  EXPECT_EQ(h.LiftedAt(h.PointOnPile(Waste())), 1);
  EXPECT_EQ(h.LiftedAt(h.PointOnPile(Foundation(1))), 0);
  EXPECT_EQ(Moves(h), 0);
}

// A card for both foundations of its suit: a drag puts it where it lands; a double click
// and automatic play on the one building up.
TEST_F(WheatsheafTest, ACardForBothFoundationsOfItsSuit) {
  Arrange({{Foundation(5), Sequence('S', 13, 3)}, {Tableau(1), "9C 2S"}});
  h.DragCard(Tableau(1)->mTopCard, Foundation(5));
  EXPECT_EQ(Top(Foundation(5)), "2S");
  h.Table().GameUndo();
  h.DoubleClick(h.PointOnPile(Tableau(1)));
  EXPECT_EQ(Top(Foundation(1)), "2S");
}

// Automatic play offers the tableau's end cards in order, then the waste pile's top
// card, starting over after every card; one undo step for all.
TEST_F(WheatsheafTest, AutomaticPlayTakesTheTableauThenTheWastePile) {
  Arrange({{Tableau(1), "9C 3S"}, {Tableau(2), "9H"}, {Tableau(3), "8D"}, {Tableau(4), "8H"},
           {Tableau(5), "9D 2S"}, {Tableau(6), "7D"}, {Tableau(7), "7H"}, {Tableau(8), "6D"}, {Waste(), "4S"}});
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(Foundation(1)), "AS 2S 3S 4S");
  EXPECT_EQ(Moves(h), 3);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_TRUE(game->mStarted);
  for (StackClass* pile : {Tableau(1), Stock(), Foundation(1)}) h.DoubleClick(h.PointOnPile(pile));
  EXPECT_EQ(UndoEntries(h), 3u);  // the two presses on the stock dealt a card each
  EXPECT_EQ(Moves(h), 5);
}

TEST_F(WheatsheafTest, TheLastCardsHomeWinOnce) {
  auto piles = OneShortOfHome();
  const char suits[] = {'S', 'H', 'C', 'D'};
  for (int k = 0; k < 4; ++k) {
    piles.emplace_back(Tableau(k + 1), QStringLiteral("K%1").arg(QLatin1Char(suits[k])));
    piles.emplace_back(Tableau(k + 5), QStringLiteral("A%1").arg(QLatin1Char(suits[k])));
  }
  Arrange(piles);
  ASSERT_TRUE(Stock()->IsEmpty());
  ExpectWinOnce(Tableau(1)->mTopCard, Foundation(1), Tableau(5), 8, 5);
}

}  // namespace
