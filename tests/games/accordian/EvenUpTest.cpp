#include <gtest/gtest.h>

#include <string>

#include "cards/DeckClass.h"
#include "games/accordian/EvenUpClass.h"
#include "tests/games/accordian/RowTestSupport.h"

using namespace row_test;

namespace {

class EvenUpTest : public RowTest<EvenUpClass> {
 protected:
  EvenUpTest() : RowTest("Even Up") {}
  void SetUp() override { Deal(1); }
};

// The court cards go out of play by suit and rank; the other forty keep the shuffled
// order in the stock. The game costs a point for each card in play.
TEST_F(EvenUpTest, PutsTheCourtCardsAsideAndTheRestInTheStock) {
  ASSERT_EQ(h.Table().mStacks.size(), 43u);
  EXPECT_EQ(game->Stock()->mStackID, 40);
  EXPECT_EQ(game->OutOfPlay()->mStackID, 41);
  EXPECT_EQ(game->Discard()->mStackID, 42);
  EXPECT_EQ(Text(game->OutOfPlay()), "[JC] [QC] [KC] [JD] [QD] [KD] [JH] [QH] [KH] [JS] [QS] [KS]");
  DeckClass deck(1, 1);
  deck.Shuffle(1);
  std::vector<QString> order;
  while (const CardClass* card = deck.DrawCard())
    if (card->mRank <= 10) order.push_back(TableHarness::CardName(card));
  const std::vector<CardClass*> stock = TableHarness::Cards(game->Stock());
  ASSERT_EQ(stock.size(), 40u);
  for (size_t k = 0; k < stock.size(); ++k) EXPECT_EQ(Text(game->Stock()).split(QLatin1Char(' '))[k], order[k]);
  EXPECT_EQ(RowText(), "");
  EXPECT_TRUE(game->Discard()->IsEmpty());
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Discard()), 14);
  EXPECT_EQ(game->Discard()->mHelpText, "Discard: Holds discarded cards.");
  EXPECT_EQ(game->PlaceAt(0)->mHelpText, "Tableau: Remove cards in adjacent pairs whose total is an even number.");
  EXPECT_EQ(h.Window().mStockText, "40");
  EXPECT_EQ(Score(), -40);
}

// The discard pile and the stock, then the row in lines of ten.
TEST_F(EvenUpTest, LaysTheRowInLinesOfTen) {
  struct Case {
    int size, width;
    const char* pile;
    int x, y;
  };
  for (const Case& c : {Case{3, 1000, "discard", 74, 5}, Case{3, 1000, "stock", 145, 5}, Case{3, 1000, "0", 216, 5},
                        Case{3, 1000, "9", 855, 5}, Case{3, 1000, "10", 216, 110}, Case{3, 1000, "39", 855, 321},
                        Case{3, 800, "discard", 5, 5}, Case{1, 700, "20", 190, 123}}) {
    SCOPED_TRACE(std::string(c.pile) + " at size " + std::to_string(c.size));
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(c.size);
    const std::string pile = c.pile;
    const StackClass* at = pile == "discard" ? game->Discard()
                           : pile == "stock" ? game->Stock()
                                             : game->PlaceAt(std::stoi(pile));
    EXPECT_EQ(Corner(at), QPoint(c.x, c.y));
  }
}

TEST_F(EvenUpTest, TheStockDealsToTheEndOfTheRow) {
  // The eleventh card starts the second line.
  ExpectStockDealsToTheEnd("AS 2S 3S 4S 5S 6S 7S 8S 9S 10S", "[9D] [AH]", "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S AH", "1");
  EXPECT_EQ(game->PlaceAt(10)->mPosY, game->PlaceAt(11)->mPosY);
  EXPECT_GT(game->PlaceAt(10)->mPosY, game->PlaceAt(9)->mPosY);
  Deal(1);
  ExpectEmptyStockIgnoresPresses();
}

// Both cards go, the dragged one first; the cards behind close up two places.
TEST_F(EvenUpTest, NeighboursWithAnEvenTotalLeaveTogether) {
  ExpectDrops(1, 8,
              {{"3H 5C 2D 7S", 0, 1, "2D 7S"},
               {"6H 6C 2D", 1, 0, "2D"},
               {"2D AH 9C 4S", 1, 2, "2D 4S"},
               {"AS 2D 3D 4D 5D 6D 7D 8D 9D 10D 2C 3C", 9, 10, "AS 2D 3D 4D 5D 6D 7D 8D 9D 3C"},  // across lines
               {"3H 4C", 0, 1, ""},
               {"3H 4C 5D", 0, 2, ""},  // not neighbours
               {"3H 4C 5D 6H 7H 8H 9H 10H AC 2C 3C", 0, 10, ""}});
  // The pair's cards lie on the discard pile, the target on top.
  Row(QStringLiteral("3H 5C 2D"));
  h.DragCard(game->PlaceAt(0)->mTopCard, game->PlaceAt(1));
  EXPECT_EQ(Text(game->Discard()), "3H 5C");
}

TEST_F(EvenUpTest, NothingMovesByItself) {
  Row(QStringLiteral("3H 5H 5D"));
  ExpectNothingMovesByItself({h.PointOnPile(game->PlaceAt(1)), h.PointOnPile(game->PlaceAt(2))});
}

TEST_F(EvenUpTest, ASavedGameComesBackAsItWas) {
  ExpectSavedGameRestores([this] {
    Row(QStringLiteral("3H 5C 2D 7S"), "[4C] [8H]");
    h.DragCard(game->PlaceAt(0)->mTopCard, game->PlaceAt(1));
    h.Click(h.PointOnPile(game->Stock()));
  });
}

// The last pair puts the fortieth card on the discard pile: 40 cards at 4 points each
// after a deal that cost 40.
TEST_F(EvenUpTest, TheLastPairWinsOnce) {
  Row(QStringLiteral("3H 5C"));
  for (CardClass* card : TableHarness::Cards(game->OutOfPlay()))
    if (card->mRank <= 10) TableHarness::PutOn(game->Discard(), card, kFaceUp);
  ASSERT_EQ(Count(game->Discard()), 38);
  h.DragCard(game->PlaceAt(0)->mTopCard, game->PlaceAt(1));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages().last(), "You won Even Up!");
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Wins(), 1);
}

}  // namespace
