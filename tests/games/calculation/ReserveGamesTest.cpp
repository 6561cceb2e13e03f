// Fanny, Fly and Frog: two decks, eight foundations, a reserve and five waste piles.
#include <gtest/gtest.h>

#include "cards/DeckClass.h"
#include "tests/games/calculation/CalculationTestSupport.h"

using namespace calc_test;

namespace {

class ReserveGamesTest : public CalcTest {};

TEST_F(ReserveGamesTest, FannyBuildsInSuitAndFlyRegardlessOfSuit) {
  game = Deal("Fanny", 41);
  ExpectDrops({{0, "AS", "2S", true},
               {0, "AS", "2H", false},
               {0, "AS", "3S", false},
               {4, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC", "KC", true},
               {4, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC", "AC", false}},
              41, 4);
  game = Deal("Fly", 42);
  ExpectDrops({{0, "AS", "2H", true},
               {7, "AD 2C", "3D", true},
               {0, "AS", "3H", false},
               {0, "AS 2H 3C 4D 5S 6H 7C 8D 9S 10H JC QD KS", "AD", false}},
              42, 4);
}

TEST_F(ReserveGamesTest, TheReserveGivesItsTopCardOnlyToTheFoundationsAndGoesFirst) {
  game = Deal("Fanny", 41);
  StackClass* reserve = game->Reserve();
  Lay(*game, {{F(0), "AS"}, {F(1), "AS"}, {F(2), "AH"}, {reserve, "9D 2S"}, {T(0), "4C"}}, "KD 2S");
  // Nothing goes onto the reserve, and its card not onto a waste pile.
  h.DragCard(reserve->mTopCard, T(0));
  h.DragCard(T(0)->mTopCard, reserve);
  h.DragCard(game->Stock()->mTopCard, reserve);
  EXPECT_EQ(Text(reserve), "9D 2S");
  EXPECT_EQ(Undos(), 0u);
  // Automatic play tries the reserve before the stock: both Twos of spades go up, the
  // reserve's onto the first foundation.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "AS 2S");
  EXPECT_EQ(Text(F(1)), "AS 2S");
  EXPECT_EQ(Text(reserve), "9D");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "KD");
  EXPECT_EQ(h.Window().mStockText, QString::number(Count(game->Stock())));
  EXPECT_EQ(Undos(), 1u);
  // A press on the reserve lifts its top card wherever it falls; a double click plays it.
  Lay(*game, {{F(0), "AS"}, {reserve, "9D 2S"}}, "KD");
  DoubleClick(reserve);
  EXPECT_EQ(Text(F(0)), "AS 2S");
}

TEST_F(ReserveGamesTest, FrogKeepsAcesOutOfItsReserveAndTakesAnyAceOnAnEmptyFoundation) {
  // A deal in which Aces come up while the reserve is being filled: each goes back into
  // the deck and the reserve still gets thirteen cards.
  int dealt = 0;
  for (int number = 1; number < 100 && !dealt; ++number) {
    DeckClass deck(2, 2);
    deck.Shuffle(number);
    deck.DrawCard(1, calc::kSpades);
    for (int k = 0; k < 13; ++k)
      if (deck.DrawCard()->mRank == 1) dealt = number;
  }
  ASSERT_NE(dealt, 0);
  game = Deal("Frog", dealt);
  const std::vector<CardClass*> reserve = TableHarness::Cards(game->Reserve());
  ASSERT_EQ(reserve.size(), 13u);
  for (const CardClass* card : reserve) EXPECT_NE(card->mRank, 1) << TableHarness::CardName(card).toStdString();
  int acesInStock = 0;
  for (const CardClass* card : TableHarness::Cards(game->Stock())) acesInStock += card->mRank == 1 ? 1 : 0;
  EXPECT_EQ(acesInStock, 7);

  ExpectDrops({{3, "", "AH", true}, {3, "", "2H", false}, {0, "AS", "2S", true}, {0, "AS", "2C", false}}, dealt, 4);
  // A double click sends an Ace to the first empty foundation.
  Lay(*game, {{F(0), "AS"}, {F(1), "AD"}, {T(2), "AC"}}, "KD");
  DoubleClick(T(2));
  EXPECT_EQ(Text(F(2)), "AC");
}

}  // namespace
