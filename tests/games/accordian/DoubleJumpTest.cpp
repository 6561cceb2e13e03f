/*
 * Plays Double Jump through the table and checks the piles, score, undo steps and win count that
 * follow. Each test begins from deal 1; those about particular moves then lay out a row from text,
 * click or drag its cards, and read the row back as text. The shared row fixture does the checks
 * for drops and stock deals, including that undoing a jump restores the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "cards/DeckClass.h"
#include "games/accordian/DoubleJumpClass.h"
#include "tests/games/accordian/RowTestSupport.h"

using namespace row_test;

namespace {

class DoubleJumpTest : public RowTest<DoubleJumpClass> {
 protected:
  DoubleJumpTest() : RowTest("Double Jump") {}
  void SetUp() override { Deal(1); }
};

TEST_F(DoubleJumpTest, DealsTheWholeDeckToTheStock) {
  // Shuffling a second deck with the deal's number gives the expected order. The first card drawn
  // must lie at the bottom of the stock, so the last one drawn is dealt first.
  DeckClass deck(1, 1);
  deck.Shuffle(1);
  ASSERT_EQ(h.Table().mStacks.size(), 54u);
  EXPECT_EQ(game->Stock()->mStackID, 52);
  EXPECT_EQ(game->OutOfPlay()->mStackID, 53);
  const std::vector<CardClass*> stock = TableHarness::Cards(game->Stock());
  ASSERT_EQ(stock.size(), 52u);
  for (const CardClass* card : stock) {
    EXPECT_EQ(card->mFace, kFaceDown);
    EXPECT_EQ(TableHarness::CardName(card), TableHarness::CardName(deck.DrawCard()));
  }
  EXPECT_EQ(RowText(), "");
  EXPECT_TRUE(game->OutOfPlay()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "52");
  EXPECT_EQ(game->Stock()->mHelpText, "Stock: Deals 1 card to the end of the tableau row. No redeals.");
  EXPECT_EQ(game->PlaceAt(0)->mHelpText,
            "Tableau: Jump forward over 2 cards if the landing card has the same suit or rank.");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
}

// The stock in the first cell of a twelve-column grid, the row from the next.
TEST_F(DoubleJumpTest, LaysTheStockAndTheRowOnTwelveColumns) {
  struct Case {
    int size, width;
    int place;  // -1: the stock
    int x, y;
  };
  // Place n takes cell n + 1. At size 1 the columns are 40 apart, so twelve need 480 and centring
  // in 700 starts them at 110; place 11 is cell 12, back at 110 on the second line.
  for (const Case& c : {Case{1, 700, -1, 110, 5}, Case{1, 700, 0, 150, 5}, Case{1, 700, 10, 550, 5},
                        Case{1, 700, 11, 110, 64}, Case{1, 700, 51, 270, 242}, Case{3, 1000, -1, 74, 5},
                        Case{3, 1000, 0, 145, 5}, Case{3, 1000, 22, 855, 110}, Case{3, 1000, 47, 74, 427}}) {
    SCOPED_TRACE(std::to_string(c.place) + " at size " + std::to_string(c.size));
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(c.size);
    EXPECT_EQ(Corner(c.place < 0 ? game->Stock() : game->PlaceAt(c.place)), QPoint(c.x, c.y));
  }
}

TEST_F(DoubleJumpTest, TheStockDealsToTheEndOfTheRowOnce) {
  const CardClass* top = game->Stock()->mTopCard;
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(game->PlaceAt(0)->mTopCard, top);
  EXPECT_EQ(h.Window().mStockText, "51");
  // A double click deals two.
  h.DoubleClick(h.PointOnPile(game->Stock()));
  EXPECT_EQ(RowText().count(QLatin1Char(' ')), 2);
  EXPECT_EQ(Moves(), 3);
  ExpectStockDealsToTheEnd("AS 2S 3S 4S 5S 6S 7S 8S 9S 10S", "[9D] [KH]", "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S KH", "1");
  // The helper expects no moves and no undo steps, so the game is dealt anew after the deals
  // above.
  Deal(1);
  ExpectEmptyStockIgnoresPresses();
}

TEST_F(DoubleJumpTest, ACardJumpsTwoCardsOntoItsSuitOrRank) {
  // 5H passes 2C and 7S and lands on 9H, which leaves the row. The third case jumps from the first
  // line to the second, place 9 to 12. A match one, two or four places away is refused.
  ExpectDrops(1, 5,
              {{"5H 2C 7S 9H 8D", 0, 3, "2C 7S 5H 8D"},
               {"5H 2C 7S 5S 9D", 0, 3, "2C 7S 5H 9D"},
               {"AS 2D 3D 4D 5D 6D 7D 8D 9D 10S JS QS KS", 9, 12, "AS 2D 3D 4D 5D 6D 7D 8D 9D JS QS 10S"},
               {"5H 2C 7S 9C", 0, 3, ""},  // neither suit nor rank
               {"5H 2C 5S", 0, 2, ""},
               {"5H 2C 7S 9D 5S", 0, 4, ""},
               {"5H 2C 7S 5S", 3, 0, ""},  // backward
               {"5H 5S", 0, 1, ""}});
}

TEST_F(DoubleJumpTest, NothingMovesByItself) {
  Row(QStringLiteral("5H 9H 5D"));
  ExpectNothingMovesByItself({h.PointOnPile(game->PlaceAt(1)), h.PointOnPile(game->PlaceAt(2))});
}

TEST_F(DoubleJumpTest, ASavedGameComesBackAsItWas) {
  ExpectSavedGameRestores([this] {
    h.Click(h.PointOnPile(game->Stock()));
    h.Click(h.PointOnPile(game->Stock()));
  });
}

// Three cards left once the stock is out; not before.
TEST_F(DoubleJumpTest, TheJumpThatLeavesThreeCardsWithTheStockOutWinsOnce) {
  // This jump leaves three cards too, but KD in the stock holds back the win.
  Row(QStringLiteral("5H 2C 7S 9H"), "[KD]");
  h.DragCard(game->PlaceAt(0)->mTopCard, game->PlaceAt(3));
  EXPECT_FALSE(game->mWon);
  Row(QStringLiteral("5H 2C 7S 9H"));
  h.DragCard(game->PlaceAt(0)->mTopCard, game->PlaceAt(3));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  h.Click(h.PointOnPile(game->PlaceAt(0)));
  EXPECT_EQ(Wins(), 1);
}

}  // namespace
