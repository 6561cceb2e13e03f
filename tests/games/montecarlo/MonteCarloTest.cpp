#include <gtest/gtest.h>

#include "cards/DeckClass.h"
#include "games/montecarlo/MonteCarloClass.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using namespace pyramid_test;

namespace {

class MonteCarloTest : public PairsTest<MonteCarloClass> {
 protected:
  MonteCarloTest() : PairsTest("Monte Carlo") {}
  void SetUp() override { Deal(1); }
  StackClass* Place(int index) const { return game->Tableau()[static_cast<size_t>(index)]; }
  // The grid's cards in place order, "-" for an empty place.
  QString Grid() const {
    QStringList places;
    for (const StackClass* place : game->Tableau()) places << (place->IsEmpty() ? QStringLiteral("-") : Text(place));
    return places.join(QLatin1Char(' '));
  }
};

TEST_F(MonteCarloTest, DealsTwentyFiveCardsFaceUpAndTheRestToTheStock) {
  DeckClass deck(1, 1);
  deck.Shuffle(1);
  ASSERT_EQ(h.Table().mStacks.size(), 27u);
  for (int i = 0; i < 25; ++i) {
    SCOPED_TRACE(i);
    StackClass* place = Place(i);
    EXPECT_EQ(place->mStackID, i);
    ASSERT_EQ(Count(place), 1);
    const CardClass* drawn = deck.DrawCard();
    EXPECT_EQ(place->mTopCard->mRank * 10 + place->mTopCard->mSuit, drawn->mRank * 10 + drawn->mSuit);
    EXPECT_EQ(place->mTopCard->mFace, kFaceUp);
    EXPECT_EQ(TableHarness::PlaceholderShown(place), 18);
    EXPECT_EQ(place->mHelpText, "Tableau: Remove adjacent cards in pairs of the same rank.");
  }
  EXPECT_EQ(game->Stock()->mStackID, 25);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 27);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(game->Stock()->mHelpText, "Stock: Consolidates tableau and deals it back to 25 cards.");
  EXPECT_EQ(game->Discard()->mStackID, 26);
  EXPECT_TRUE(game->Discard()->IsEmpty());
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Discard()), 14);
  EXPECT_EQ(h.Window().mStockText, "27");
}

// Eight card widths: the discard pile, half a card, the five columns, half a card, the
// stock; the grid's rows touching.
TEST_F(MonteCarloTest, LaysAFiveByFiveGridBetweenDiscardAndStock) {
  ExpectLayout({{1, 700, "t1", 250, 5},
                {1, 700, "t5", 410, 5},
                {1, 700, "t6", 250, 59},
                {1, 700, "t25", 410, 221},
                {1, 700, "discard", 190, 113},
                {1, 700, "stock", 470, 113},
                {1, 300, "t1", 65, 5},
                {1, 300, "discard", 5, 113}});
}

// Neighbours across a side or a corner; the grid does not wrap.
TEST_F(MonteCarloTest, NeighboursOfTheSameRankLeaveTogether) {
  ExpectPairs(1, 8,
              {{"t2=7H t1=7S", "t2", "t1", true},
               {"t10=7H t5=7S", "t10", "t5", true},
               {"t7=7H t1=7S", "t7", "t1", true},
               {"t13=7H t19=7S", "t13", "t19", true},
               {"t25=7H t19=7S", "t25", "t19", true},
               {"t6=7H t5=7S", "t6", "t5", false},  // the end of one row and the start of the next
               {"t13=7H t1=7S", "t13", "t1", false},
               {"t1=7H t5=7S", "t1", "t5", false},
               {"t2=7H t1=8H", "t2", "t1", false},
               {"t2=7H", "t2", "discard", false},
               {"t25=7H", "t25", "stock", false}});
}

TEST_F(MonteCarloTest, AReleaseOverTwoPlacesTriesTheLargerOverlapFirst) {
  ExpectOverlapDrops(1, {{"t1=QS t2=7H t7=7S", "t7", "t1", "7S 7H"},
                         {"t1=7H t2=QS t7=7S", "t7", "t1", "7S 7H"},
                         {"t1=QS t2=QD t7=7S", "t7", "t1", ""}});
}

// The cards left close up in order, then the stock fills the empty places from the first.
TEST_F(MonteCarloTest, TheStockClosesTheGridUpAndFillsItAgain) {
  const QString first = Text(Place(0)), second = Text(Place(2)), third = Text(Place(3));
  for (int i : {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})
    Clear({Place(i)}, game->Discard());
  const std::vector<CardClass*> stock = TableHarness::Cards(game->Stock());
  ASSERT_EQ(stock.size(), 27u);
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_TRUE(Grid().startsWith(first + QLatin1Char(' ') + second + QLatin1Char(' ') + third + QLatin1Char(' ')));
  EXPECT_EQ(Place(3)->mTopCard, stock.back());
  EXPECT_EQ(Place(3)->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(Place(24)->mTopCard, stock[stock.size() - 22]);
  EXPECT_EQ(h.Window().mStockText, "5");
  EXPECT_EQ(Moves(), 1);
  ASSERT_EQ(game->mUndo.size(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Count(game->Stock()), 27);
  EXPECT_TRUE(Grid().startsWith(first + QStringLiteral(" - ") + second + QLatin1Char(' ') + third + QStringLiteral(" - ")));

  // Four cards left for ten empty places: the first four are filled.
  while (Count(game->Stock()) > 4) PutOn(game->Discard(), game->Stock()->mTopCard);
  Clear({Place(0)}, game->Discard());
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Grid().count(QLatin1Char('-')), 25 - 2 - 4);
  EXPECT_FALSE(Place(5)->IsEmpty());
  EXPECT_TRUE(Place(6)->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "0");
}

// A press that would move nothing is no move: a full grid, or a closed-up grid with the
// stock spent. Once spent, the stock still closes the gaps.
TEST_F(MonteCarloTest, APressOnTheStockThatMovesNothingIsNoMove) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Moves(), 0);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_EQ(h.Window().mStockText, "27");

  Clear({game->Stock()}, game->Discard());
  Clear({Place(0), Place(24)}, game->Discard());
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Grid().count(QLatin1Char('-')), 2);
  EXPECT_TRUE(Place(23)->IsEmpty());
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(game->mUndo.size(), 1u);
}

TEST_F(MonteCarloTest, NothingMovesByItself) {
  Arrange("t1=7H t2=7S");
  ExpectNothingMovesByItself({h.PointOnPile(Place(0)), h.PointOnPile(Place(1)), h.PointOnPile(game->Discard())});
}

TEST_F(MonteCarloTest, ASavedGameComesBackAsItWas) {
  ExpectSavedGameRestores([this] {
    Arrange("t2=7H t1=7S");
    DragOnto("t2", "t1");
    h.Click(h.PointOnPile(game->Stock()));
  });
}

TEST_F(MonteCarloTest, TheLastPairWinsOnce) { ExpectWinsOnce(1, {{"t1=4C t2=4D", "t1", "t2"}}); }

}  // namespace
