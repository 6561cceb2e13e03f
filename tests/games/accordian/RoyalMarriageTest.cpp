/*
 * Plays Royal Marriage through the table: the special deal, discards of one or two cards between
 * matching neighbours, and the win when the King and Queen of hearts meet. A press on a card
 * between matching neighbours discards it, while dropping one card of an enclosed pair on the
 * other discards both. Rows are laid out from text, and the shared row fixture checks pair drops,
 * undo included, and stock deals.
 */
#include <gtest/gtest.h>

#include <string>

#include "cards/DeckClass.h"
#include "games/accordian/RoyalMarriageClass.h"
#include "tests/games/accordian/RowTestSupport.h"

using namespace row_test;

namespace {

class RoyalMarriageTest : public RowTest<RoyalMarriageClass> {
 protected:
  RoyalMarriageTest() : RowTest("Royal Marriage") {}
  void SetUp() override { Deal(1); }
};

TEST_F(RoyalMarriageTest, DealsTheQueenToTheRowAndTheKingUnderTheStock) {
  ASSERT_EQ(h.Table().mStacks.size(), 54u);
  EXPECT_EQ(game->Stock()->mStackID, 52);
  EXPECT_EQ(game->OutOfPlay()->mStackID, 53);
  EXPECT_EQ(RowText(), "QH");
  EXPECT_EQ(game->PlaceAt(0)->mTopCard->mFace, kFaceUp);
  DeckClass deck(1, 1);
  deck.Shuffle(1);
  // The stock reads bottom first: KH, then the shuffled deck in drawing order without QH and KH.
  // Suit 3 is hearts and ranks 12 and 13 are Queen and King, so the condition passes the other 50
  // cards, 51 with the King.
  QStringList order{QStringLiteral("[KH]")};
  while (const CardClass* card = deck.DrawCard())
    if (card->mSuit != 3 || card->mRank < 12) order << TableHarness::CardName(card);
  EXPECT_EQ(Text(game->Stock()), order.join(QLatin1Char(' ')));
  EXPECT_TRUE(game->OutOfPlay()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "51");
  EXPECT_EQ(game->PlaceAt(5)->mHelpText,
            "Tableau: Discard 1 or 2 cards surrounded by 2 cards of the same suit or rank.");
  struct Case {
    int size, width, place, x, y;
  };
  // Place n is cell n + 1 of twelve columns 71 apart, 852 in all. Width 1000 leaves 74 on the
  // left; width 800 is too narrow, so the grid starts at 5 and place 0 at 76.
  for (const Case& c : {Case{3, 1000, 0, 145, 5}, Case{3, 1000, 10, 855, 5}, Case{3, 1000, 11, 74, 110},
                        Case{3, 1000, 51, 358, 427}, Case{3, 800, 0, 76, 5}}) {
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(c.size);
    EXPECT_EQ(Corner(game->PlaceAt(c.place)), QPoint(c.x, c.y)) << c.place;
  }
}

TEST_F(RoyalMarriageTest, TheStockDealsToTheEndOfTheRowTheKingLast) {
  ExpectStockDealsToTheEnd("QH 7C", "[KH] [5D]", "QH 7C 5D", "1");
  Deal(1);
  for (int k = 0; k < 51; ++k) h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->PlaceAt(51)), "KH");
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(Moves(), 51);
  Deal(1);
  ExpectEmptyStockIgnoresPresses();
}

// A press discards the card between two cards that share a suit or a rank, picks up any
// other card, and does nothing on the Queen heading the row or on the last place.
TEST_F(RoyalMarriageTest, APressDiscardsACardBetweenTwoMatchingCards) {
  struct Case {
    QString row;
    int place;
    const char* result;  // the row after a discard, "lift" or "nothing"
  };
  // 7C and 7D match by rank, 7C and 2C by suit, 7C and 2D by neither. FullRow fills all 52 places,
  // which puts a card on the last one.
  for (const Case& c : {Case{QStringLiteral("QH 7C 4D 7D 2S"), 2, "QH 7C 7D 2S"},
                        Case{QStringLiteral("QH 7C 4D 2C 2S"), 2, "QH 7C 2C 2S"},
                        Case{QStringLiteral("QH 7C 4D 2D 2S"), 2, "lift"},
                        Case{QStringLiteral("QH 7C 4D"), 2, "lift"},  // the last card
                        Case{QStringLiteral("QH 7C 4D"), 0, "nothing"},
                        Case{FullRow("QH 2H KC"), 51, "nothing"}}) {
    SCOPED_TRACE(c.row.left(20).toStdString() + ", press on " + std::to_string(c.place));
    Deal(1);
    Row(c.row);
    const QString before = h.TableText();
    const QPoint at = h.PointOnPile(game->PlaceAt(c.place));
    h.Press(at);
    h.Drag(at + QPoint(0, 3));
    // Read before the release, which ends the drag.
    const bool lifted = h.Table().mDragStack != nullptr;
    h.Release(at + QPoint(0, 3));
    const std::string result = c.result;
    EXPECT_EQ(lifted, result == "lift");
    if (result == "lift" || result == "nothing") {
      EXPECT_EQ(h.TableText(), before);
      EXPECT_TRUE(game->mUndo.empty());
      continue;
    }
    EXPECT_EQ(RowText(), QString::fromLatin1(c.result));
    ExpectClosedUp();
    // A row with s spaces has s + 1 cards and leaves 51 - s set aside; the discard makes that 52 -
    // s. With 4 spaces, 47 become 48.
    EXPECT_EQ(Count(game->OutOfPlay()), 52 - c.row.count(QLatin1Char(' ')));
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Score(), -52 + 3);
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
  }
}

// Two neighbours leave together when the cards on either side of them match.
TEST_F(RoyalMarriageTest, TwoNeighboursBetweenMatchingCardsLeaveTogether) {
  // Either card of the pair may be dragged. In the long row the pair 5D 6S spans the line break,
  // places 10 and 11. In the last case no card stands before the Queen.
  ExpectDrops(1, 6,
              {{"QH 7C 4D 9S 7H 2S", 2, 3, "QH 7C 7H 2S"},
               {"QH 7C 4D 9S 7H 2S", 3, 2, "QH 7C 7H 2S"},
               {"QH AC 2C 3C 4C 6C 7C 8C JC 9C 5D 6S 9H", 10, 11, "QH AC 2C 3C 4C 6C 7C 8C JC 9C 9H"},
               {"QH 7C 4D 9S 8H 2S", 2, 3, ""},
               {"QH 7C 4D 9S", 2, 3, ""},  // nothing after the pair
               {"QH 7C 4D 9S 7H 2S", 2, 4, ""},
               {"QH 7C 4D", 1, 0, ""}});
}

TEST_F(RoyalMarriageTest, NothingMovesByItself) {
  Row(QStringLiteral("QH 5H 7D"));
  ExpectNothingMovesByItself({h.PointOnPile(game->PlaceAt(1)), h.PointOnPile(game->PlaceAt(2))});
}

TEST_F(RoyalMarriageTest, ASavedGameComesBackAsItWas) {
  ExpectSavedGameRestores([this] {
    Row(QStringLiteral("QH 7C 4D 7D 2S"), "[KH] [5D]");
    h.Click(h.PointOnPile(game->PlaceAt(2)));
    h.Click(h.PointOnPile(game->Stock()));
  });
}

// Won when the King of hearts comes next to the Queen, by a single discard or a pair.
TEST_F(RoyalMarriageTest, TheKingNextToTheQueenWinsOnce) {
  // QH and QC match, so 4H goes, but a King of clubs in the row does not win.
  Row(QStringLiteral("QH 4H QC KC"));
  h.Click(h.PointOnPile(game->PlaceAt(1)));
  EXPECT_EQ(RowText(), "QH QC KC");
  EXPECT_FALSE(game->mWon);

  Deal(1);
  Row(QStringLiteral("QH 5C 9D KH"));
  h.DragCard(game->PlaceAt(1)->mTopCard, game->PlaceAt(2));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 1);

  // The win count runs on across deals, so this second win makes 2.
  Deal(2);
  Row(QStringLiteral("QH 5H KH"));
  h.Click(h.PointOnPile(game->PlaceAt(1)));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), 2);
  EXPECT_EQ(h.DialogMessages().last(), "You won Royal Marriage!");
  h.Click(h.PointOnPile(game->PlaceAt(0)));
  EXPECT_EQ(Wins(), 2);
}

}  // namespace
