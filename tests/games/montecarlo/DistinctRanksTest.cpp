// Nestor and Vertical: columns dealt without a repeated rank, reserves beside them.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cards/DeckClass.h"
#include "games/montecarlo/MonteCarloGame.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using namespace pyramid_test;

namespace {

struct Variant {
  const char* name;
  size_t columns, reserves;
  const char* reserveHelp;
  // Layout with 56 x 76 cards on 700 pixels.
  int left, firstReserveX, lastReserveX, lastReserveY, discardY;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class DistinctRanksTest : public PairsTest<MonteCarloGame>, public ::testing::WithParamInterface<Variant> {
 protected:
  DistinctRanksTest() : PairsTest(GetParam().name) {}
  void SetUp() override { Deal(1); }
  static std::set<int> Ranks(const StackClass* pile) {
    std::set<int> ranks;
    for (const CardClass* card : TableHarness::Cards(pile)) ranks.insert(card->mRank);
    return ranks;
  }
};

TEST_P(DistinctRanksTest, DealsColumnsOfSixRanksAndOneCardToEachReserve) {
  const Variant& v = GetParam();
  ASSERT_EQ(game->Tableau().size(), v.columns);
  ASSERT_EQ(game->Reserves().size(), v.reserves);
  ASSERT_EQ(h.Table().mStacks.size(), v.columns + v.reserves + 1);
  for (const StackClass* column : game->Tableau()) {
    SCOPED_TRACE(column->mStackID);
    EXPECT_EQ(column->GetNumCards(kFaceUp), 6);
    EXPECT_EQ(Ranks(column).size(), 6u);
    EXPECT_EQ(column->mFaceUpDisplaceY, 0.26);
    EXPECT_EQ(column->mHelpText, "Tableau: Remove cards in pairs of the same rank.");
  }
  for (size_t k = 0; k < v.reserves; ++k) {
    const StackClass* reserve = game->Reserves()[k];
    EXPECT_EQ(reserve->mStackID, static_cast<int>(v.columns + k));
    EXPECT_EQ(reserve->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(reserve->mHelpText, v.reserveHelp);
  }
  EXPECT_EQ(game->Discard()->mStackID, static_cast<int>(v.columns + v.reserves));
  EXPECT_TRUE(game->Discard()->IsEmpty());
  EXPECT_EQ(h.Table().mDeck->mTopCardIndex, -1);
  EXPECT_TRUE(h.Window().mStockText.isEmpty());

  // The first column takes the first cards drawn, skipping those that repeat its ranks;
  // the same deal number deals the same again.
  DeckClass deck(1, 1);
  deck.Shuffle(1);
  std::vector<int> first;
  std::set<int> seen;
  while (first.size() < 6) {
    const CardClass* card = deck.DrawCard();
    if (seen.insert(card->mRank).second) first.push_back(card->mRank * 10 + card->mSuit);
  }
  std::vector<int> dealt;
  for (const CardClass* card : TableHarness::Cards(game->Tableau().front())) dealt.push_back(card->mRank * 10 + card->mSuit);
  EXPECT_EQ(dealt, first);
  const QString table = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), table);
}

// A deck can leave the last column no card of a rank it lacks: the deal still ends,
// every card dealt, and only that column repeats a rank. The deck is stacked so that the
// other columns take their cards as drawn and the low ranks come last.
TEST_P(DistinctRanksTest, ADealThatCannotAvoidARepeatedRankStillEnds) {
  const Variant& v = GetParam();
  std::vector<int> ranks;
  if (v.columns == 8) {  // Nestor: 4 to King four times, 3 and 2, then A A A A 2 2 2 3 3 3
    for (int k = 0; k < 4; ++k)
      for (int r = 4; r <= 13; ++r) ranks.push_back(r);
    ranks.insert(ranks.end(), {3, 2, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3});
  } else {  // Vertical: 5 to King four times, then Ace to 4 four times
    for (int k = 0; k < 4; ++k)
      for (int r = 5; r <= 13; ++r) ranks.push_back(r);
    for (int k = 0; k < 4; ++k)
      for (int r = 1; r <= 4; ++r) ranks.push_back(r);
  }
  DeckClass& deck = *h.Table().mDeck;
  deck.Shuffle(1);
  // Draws come from the end of the deck's array: the first rank drawn goes last.
  std::vector<std::unique_ptr<CardClass>> stacked;
  for (auto it = ranks.rbegin(); it != ranks.rend(); ++it)
    for (auto& card : deck.mDeck)
      if (card && card->mRank == *it) {
        stacked.push_back(std::move(card));
        break;
      }
  ASSERT_EQ(stacked.size(), 52u);
  deck.mDeck = std::move(stacked);
  game->InitialDeal();

  EXPECT_EQ(deck.mTopCardIndex, -1);
  int cards = 0;
  for (const StackClass* column : game->Tableau()) {
    SCOPED_TRACE(column->mStackID);
    EXPECT_EQ(Count(column), 6);
    EXPECT_EQ(Ranks(column).size() == 6, column != game->Tableau().back());
    cards += Count(column);
  }
  for (const StackClass* reserve : game->Reserves()) cards += Count(reserve);
  EXPECT_EQ(cards, 52);
}

TEST_P(DistinctRanksTest, LaysTheColumnsAboveTheReservesAndTheDiscardPile) {
  const Variant& v = GetParam();
  const std::string lastColumn = "t" + std::to_string(v.columns);
  const std::string lastReserve = "r" + std::to_string(v.reserves);
  ExpectLayout({{2, 700, "t1", v.left, 5},
                {2, 700, lastColumn.c_str(), v.left + 56 * static_cast<int>(v.columns - 1), 5},
                {2, 700, "r1", v.firstReserveX, 195},
                {2, 700, lastReserve.c_str(), v.lastReserveX, v.lastReserveY},
                {2, 700, "discard", v.left, v.discardY},
                {2, 300, "t1", 5, 5}});
}

// Top cards of the same rank, tableau or reserve, whatever their suits.
TEST_P(DistinctRanksTest, TopCardsOfTheSameRankLeaveTogether) {
  ExpectPairs(1, GetParam().reserves == 4 ? 8 : 6,
              {{"t1=9D t2=9H", "t1", "t2", true},
               {"t1=2C 9D r1=9H", "t1", "r1", true},
               {"r1=9D r2=9H", "r2", "r1", true},
               {"r2=QS t3=AH QD", "r2", "t3", true},
               {"t1=9D t2=8D", "t1", "t2", false},
               {"t1=9H 9D", "t1", "t1", false},
               {"r1=9D r2=", "r1", "r2", false},  // an empty pile
               {"t1=9D", "t1", "discard", false}});
}

TEST_P(DistinctRanksTest, OnlyATopCardIsPickedUp) {
  Arrange("t1=7H 9S 5D");
  const std::vector<CardClass*> cards = TableHarness::Cards(TableauPile(1));
  for (const CardClass* card : cards) EXPECT_EQ(h.Lifted(card), card == cards.back() ? 1 : 0);
  h.Click(h.PointOnPile(game->Discard()));
  EXPECT_TRUE(game->mUndo.empty());
}

TEST_P(DistinctRanksTest, AReleaseOverTwoPilesTriesTheLargerOverlapFirst) {
  ExpectOverlapDrops(1, {{"t2=QS t3=7H t1=7S", "t1", "t2", "7S 7H"},
                         {"t2=7H t3=QS t1=7S", "t1", "t2", "7S 7H"},
                         {"t2=7H t3=7D t1=7S", "t1", "t2", "7S 7H"}});
}

TEST_P(DistinctRanksTest, NothingMovesByItself) {
  Arrange("t1=7H t2=7S");
  ExpectNothingMovesByItself({h.PointOnPile(TableauPile(1)), h.PointOnPile(TableauPile(2))});
}

TEST_P(DistinctRanksTest, ASavedGameComesBackAsItWas) {
  ExpectSavedGameRestores([this] {
    Arrange("t1=9D t2=9H");
    DragOnto("t1", "t2");
  });
}

TEST_P(DistinctRanksTest, TheLastPairWinsOnce) {
  ExpectWinsOnce(1, {{"t1=4C t2=4D", "t1", "t2"}, {"r1=4C r2=4D", "r2", "r1"}});
}

// Nestor: eight card widths, (700 - 448) / 2 = 126; the reserves under the third to
// sixth columns, 2.5 cards down. Vertical: seven, (700 - 392) / 2 = 154; two rows of
// five reserves under the right five columns, 2.5 and 3.5 cards down.
INSTANTIATE_TEST_SUITE_P(Games, DistinctRanksTest,
                         ::testing::Values(Variant{"Nestor", 8, 4, "Reserve: Top card available for pairing.", 126,
                                                   238, 406, 195, 195},
                                           Variant{"Vertical", 7, 10, "Reserve: Card available for pairing.", 154,
                                                   266, 490, 271, 271}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
