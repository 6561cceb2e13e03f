/*
 * Plays a patience dealt as a row of 52 single-card places with one hidden pile, and checks the
 * deal, the layout, which covers are accepted, the closing up of the row, undo, saving and
 * winning. Most tests replace the deal with a short row written as text, drag a card onto an
 * earlier place, and read the row back as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "cards/DeckClass.h"
#include "games/accordian/AccordianClass.h"
#include "tests/games/accordian/RowTestSupport.h"

using namespace row_test;

namespace {

class AccordianTest : public RowTest<AccordianClass> {
 protected:
  AccordianTest() : RowTest("Accordian") {}
  void SetUp() override { Deal(1); }
};

TEST_F(AccordianTest, DealsTheWholeDeckFaceUpAlongTheRow) {
  // A second deck shuffled with the fixture's deal number gives the expected order, one card drawn
  // for each place from the first on.
  DeckClass deck(1, 1);
  deck.Shuffle(1);
  ASSERT_EQ(h.Table().mStacks.size(), 53u);
  for (int k = 0; k < 52; ++k) {
    SCOPED_TRACE(k);
    StackClass* place = game->PlaceAt(k);
    EXPECT_EQ(place->mStackID, k);
    ASSERT_EQ(Count(place), 1);
    EXPECT_EQ(place->mTopCard->mFace, kFaceUp);
    const CardClass* drawn = deck.DrawCard();
    EXPECT_EQ(place->mTopCard->mRank * 10 + place->mTopCard->mSuit, drawn->mRank * 10 + drawn->mSuit);
    EXPECT_EQ(TableHarness::PlaceholderShown(place), 18);
    EXPECT_EQ(place->mHelpText, "Tableau: Move backward 1 or 3 cards if cards have same suit or rank.");
  }
  EXPECT_EQ(game->OutOfPlay()->mStackID, 52);
  EXPECT_TRUE(game->OutOfPlay()->IsEmpty());
  EXPECT_EQ(game->Stock(), nullptr);
  EXPECT_TRUE(h.Window().mStockText.isEmpty());
  EXPECT_EQ(Score(), -52);
}

// Twelve places to a line, columns touching, lines 1.1 card heights apart; the hidden
// pile off the table.
TEST_F(AccordianTest, LaysTwelvePlacesToALine) {
  struct Case {
    int size, width, place, x, y;
  };
  for (const Case& c : {Case{1, 700, 0, 110, 5}, Case{1, 700, 11, 550, 5}, Case{1, 700, 12, 110, 64},
                        Case{1, 700, 30, 350, 123}, Case{1, 700, 47, 550, 183}, Case{1, 700, 51, 230, 242},
                        Case{3, 1000, 11, 855, 5}, Case{3, 1000, 48, 74, 427}, Case{1, 489, 0, 5, 5},
                        Case{1, 492, 0, 6, 5}, Case{3, 700, 1, 76, 5}}) {
    SCOPED_TRACE(std::to_string(c.place) + " at size " + std::to_string(c.size) + ", width " +
                 std::to_string(c.width));
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(c.size);
    EXPECT_EQ(Corner(game->PlaceAt(c.place)), QPoint(c.x, c.y));
    EXPECT_EQ(Corner(game->OutOfPlay()), QPoint(-10000, -10000));
  }
}

TEST_F(AccordianTest, ACardCoversOneOrThreePlacesBackOnItsSuitOrRank) {
  constexpr const char* kLine = "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC";
  // Each entry gives the row, the place dragged from, the place dropped on and the row expected.
  // The refused ones break one rule each: 5S matches 5H in rank but lies two or four places off,
  // 9H matches but is behind its target, and 9C is next to 5H but shares neither suit nor rank.
  ExpectDrops(1, 5,
              {{"5H 9H 2C 7S 5D", 1, 0, "9H 2C 7S 5D"},
               {"5H 5C 2D", 1, 0, "5C 2D"},
               {"5H 2C 7S 9H 8D", 3, 0, "9H 2C 7S 8D"},
               {"5H 2C 7S 5S", 3, 0, "5S 2C 7S"},
               {"5H 9D 2C 2S", 3, 2, "5H 9D 2S"},  // the row's last card: nothing closes up
               {kLine, 12, 11, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC KC"},  // across the lines
               {kLine, 12, 9, "AC 2C 3C 4C 5C 6C 7C 8C 9C KC JC QC"},
               {"5H 2C 5S", 2, 0, ""},  // two back
               {"5H 2C 7S 9D 5S", 4, 0, ""},
               {"5H 9H", 0, 1, ""},  // forward
               {"5H 9C", 1, 0, ""}});
}

// The card released mostly over the place two back tries it first, then the one three back.
TEST_F(AccordianTest, AReleaseOverTwoPlacesTriesTheLargerOverlapFirst) {
  Row(QStringLiteral("5H 9D 2C 5S"));
  const int third = h.Table().GetCardWidth() / 3;
  // A third of a card left of place 1 covers about two thirds of that place and one third of place
  // 0. Place 1 is two back and refuses, so 5S lands on 5H.
  DropAt(game->PlaceAt(3)->mTopCard, Corner(game->PlaceAt(1)) - QPoint(third, 0));
  EXPECT_EQ(RowText(), "5S 9D 2C");
  EXPECT_EQ(TableHarness::CardName(game->OutOfPlay()->mTopCard), "5H");
}

// After a move near the start, every later card moves up one place: the row closes up
// across the lines, a card at the start of a line going to the end of the line above.
TEST_F(AccordianTest, TheWholeRowClosesUpBehindAMove) {
  const QString full = FullRow("5H 9H");
  Row(full);
  h.DragCard(game->PlaceAt(1)->mTopCard, game->PlaceAt(0));
  // Dropping the first three characters, "5H ", leaves the row expected: the card now at place k
  // was at k + 1.
  EXPECT_EQ(RowText(), full.mid(3));
  ExpectClosedUp();
  EXPECT_EQ(Count(game->PlaceAt(50)), 1);
  EXPECT_TRUE(game->PlaceAt(51)->IsEmpty());
  EXPECT_EQ(Text(game->PlaceAt(11)), full.split(QLatin1Char(' '))[12]);
  h.Table().GameUndo();
  EXPECT_EQ(RowText(), full);
}

TEST_F(AccordianTest, NothingMovesByItself) {
  Row(QStringLiteral("5H 9H 5D"));
  // 9H could legally cover 5H, so this shows a playable card staying put; 5D, two places from its
  // match, has no move.
  ExpectNothingMovesByItself({h.PointOnPile(game->PlaceAt(1)), h.PointOnPile(game->PlaceAt(2))});
}

TEST_F(AccordianTest, ASavedGameComesBackAsItWas) {
  ExpectSavedGameRestores([this] {
    Row(QStringLiteral("5H 9H 2C 7S 5D"));
    h.DragCard(game->PlaceAt(1)->mTopCard, game->PlaceAt(0));
  });
}

TEST_F(AccordianTest, TheMoveThatLeavesOneCardWinsOnce) {
  Row(QStringLiteral("5H 9H"));
  // The 50 cards not named in the row start out of play.
  ASSERT_EQ(Count(game->OutOfPlay()), 50);
  h.DragCard(game->PlaceAt(1)->mTopCard, game->PlaceAt(0));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages().last(), "You won Accordian!");
  h.Click(h.PointOnPile(game->PlaceAt(0)));
  EXPECT_EQ(Wins(), 1);
}

}  // namespace
