/*
 * Checks a pairing game in which two top cards of equal rank are dragged together and leave the
 * table, and emptied piles refill from a stock. Each test runs on deal 1 and either reads that
 * deal as it lies or lays out chosen cards first, then drives the table with drags and clicks. The
 * pairing rules, drops over two piles, saving and winning go through helpers of the shared
 * fixture, which take piles by short names such as t1 or stock.
 */
#include <gtest/gtest.h>

#include "cards/DeckClass.h"
#include "games/montecarlo/DoubletsClass.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using namespace pyramid_test;

namespace {

class DoubletsTest : public PairsTest<DoubletsClass> {
 protected:
  DoubletsTest() : PairsTest("Doublets") {}
  void SetUp() override { Deal(1); }
};

TEST_F(DoubletsTest, DealsTwelveSquaredPilesOfFourTopCardUp) {
  // A second deck shuffled with the same deal number gives the expected order of draws. The loop
  // below must draw exactly once per card, pile by pile from the bottom up, or every later
  // comparison shifts.
  DeckClass deck(1, 1);
  deck.Shuffle(1);
  ASSERT_EQ(h.Table().mStacks.size(), 14u);
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    StackClass* pile = TableauPile(n);
    EXPECT_EQ(pile->mStackID, n - 1);
    ASSERT_EQ(Count(pile), 4);
    for (const CardClass* card : TableHarness::Cards(pile)) {
      const CardClass* drawn = deck.DrawCard();
      // The decks hold separate card objects, so rank and suit are compared as one number, rank
      // times ten plus suit.
      EXPECT_EQ(card->mRank * 10 + card->mSuit, drawn->mRank * 10 + drawn->mSuit);
      EXPECT_EQ(card->mFace, card == pile->mTopCard ? kFaceUp : kFaceDown);
    }
    EXPECT_EQ(pile->mFaceUpDisplaceY, 0.0);
    EXPECT_TRUE(pile->mAutoFlip);
    EXPECT_EQ(pile->mHelpText, "Tableau: Remove cards in pairs of the same rank.");
  }
  EXPECT_EQ(game->Stock()->mStackID, 12);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 4);
  EXPECT_EQ(game->Stock()->mHelpText, "Stock: Automatically fills empty tableau spaces.");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(game->Discard()->mStackID, 13);
  // Twelve piles of four use 48 of the 52 cards.
  EXPECT_EQ(h.Window().mStockText, "4");
}

// Seven card widths: three rows of four between the discard pile and the stock.
TEST_F(DoubletsTest, LaysThreeRowsOfFourBetweenDiscardAndStock) {
  // Cards are 71 x 96 here: seven widths make 497, so the left edge is (700 - 497) / 2 = 101, and
  // t1 starts one and a half cards further on. On 300 pixels the layout doesn't fit and starts at
  // 5.
  ExpectLayout({{3, 700, "t1", 207, 5},
                {3, 700, "t4", 420, 5},
                {3, 700, "t5", 207, 101},
                {3, 700, "t12", 420, 197},
                {3, 700, "discard", 101, 101},
                {3, 700, "stock", 527, 101},
                {3, 300, "t1", 111, 5}});
}

// Any two piles whose top cards share a rank, wherever they lie; the cards under them turn up.
TEST_F(DoubletsTest, TopCardsOfTheSameRankLeaveTogether) {
  ExpectPairs(1, 8,
              {{"t1=[2C] 9D t2=[3C] 9H", "t1", "t2", true},
               {"t1=9D t12=9H", "t12", "t1", true},
               {"t6=KS t7=KH", "t6", "t7", true},
               {"t1=9D t2=8D", "t1", "t2", false},
               {"t1=9H 9D", "t1", "t1", false},  // never with the card beneath
               {"t1=9D", "t1", "discard", false},
               {"t1=9D", "t1", "stock", false}});
  Deal(1);
  Arrange("t1=[2C] 9D t2=[3C] 9H");
  DragOnto("t1", "t2");
  EXPECT_EQ(Text(TableauPile(1)), "2C");
  EXPECT_EQ(Text(TableauPile(2)), "3C");
}

TEST_F(DoubletsTest, AReleaseOverTwoPilesTriesTheLargerOverlapFirst) {
  // In the first case the queen refuses the seven, so the drop falls through to t3.
  ExpectOverlapDrops(1, {{"t2=QS t3=7H t6=7S", "t6", "t2", "7S 7H"}, {"t2=7H t3=QS t6=7S", "t6", "t2", "7S 7H"}});
}

// The pair's emptied piles take the stock's next cards, the partner's pile first; once
// the stock is out they stay empty.
TEST_F(DoubletsTest, ThePilesAPairEmptiesFillFromTheStock) {
  Arrange("t1=9D t2=9H");
  while (Count(game->Stock()) > 1) PutOn(game->Discard(), game->Stock()->mTopCard, kFaceDown);
  // One card for two emptied piles shows which is filled first.
  CardClass* last = game->Stock()->mTopCard;
  DragOnto("t1", "t2");
  EXPECT_EQ(TableauPile(2)->mTopCard, last);
  EXPECT_EQ(last->mFace, kFaceUp);
  EXPECT_TRUE(TableauPile(1)->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(Moves(), 1);
  // Pair and refill were one move, so a single undo also returns the refill card.
  h.Table().GameUndo();
  EXPECT_EQ(h.Window().mStockText, "1");
  EXPECT_EQ(game->Stock()->mTopCard, last);
}

TEST_F(DoubletsTest, NothingMovesByItselfOrByAPressOnTheStock) {
  // A matching pair lies ready, so any automatic play would show.
  Arrange("t1=7H t2=7S");
  ExpectNothingMovesByItself(
      {h.PointOnPile(TableauPile(1)), h.PointOnPile(game->Stock()), h.PointOnPile(game->Discard())});
}

TEST_F(DoubletsTest, ASavedGameComesBackAsItWas) {
  ExpectSavedGameRestores([this] {
    Arrange("t1=9D t2=9H");
    DragOnto("t1", "t2");
  });
}

TEST_F(DoubletsTest, TheLastPairWinsOnce) { ExpectWinsOnce(1, {{"t1=4C t2=4D", "t1", "t2"}}); }

}  // namespace
