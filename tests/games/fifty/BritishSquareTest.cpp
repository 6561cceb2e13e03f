// British Square: foundations that rise from the Ace to the King and fall back from the
// other King, and tableau piles that keep the direction they have started in.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/fifty/FiftyTestSupport.h"

using namespace fiftyt;

namespace {

// Stack IDs: the foundations 0 to 3, the tableau 4 to 19 in rows of four, the stock 20
// and the waste pile 21.
class BritishSquareTest : public FiftyFixture {
 protected:
  void SetUp() override { Deal(kBritishSquare); }
};

TEST_F(BritishSquareTest, AFoundationRisesToTheKingAndFallsFromTheOtherKing) {
  const std::string up = Sequence('S', 1, 12).toStdString(), king = Sequence('S', 1, 13).toStdString();
  const std::string turned = king + " KS", full = king + " " + Sequence('S', 13, 2).toStdString();
  ExpectDrops(kBritishSquare, 3,
              {{4, "AS", 0, "", true},               {4, "2S", 0, "", false},
               {21, "5C AD", 1, "", true},            {4, "2S", 0, "AS", true},
               {4, "3S", 0, "AS", false},             {4, "2H", 0, "AS", false},
               {4, "KS", 0, up.c_str(), true},        {4, "KS", 0, king.c_str(), true},
               {4, "QS", 0, king.c_str(), false},     {4, "QS", 0, turned.c_str(), true},
               {4, "JS", 0, turned.c_str(), false},   {4, "AS", 0, full.c_str(), true}});
}

// The suit's other Ace goes only onto its own foundation, as the last card.
TEST_F(BritishSquareTest, EachSuitHasOneFoundation) {
  Arrange({{Foundation(1), "AS 2S"}, {Tableau(1), "AS"}, {Tableau(2), "AH"}});
  h.DragCard(Tableau(1)->mTopCard, Foundation(2));
  EXPECT_EQ(Text(Tableau(1)), "AS");
  // By a double click an Ace of a new suit goes to the first empty foundation.
  h.DoubleClick(h.PointOnPile(Tableau(2)));
  EXPECT_EQ(Text(Foundation(2)), "AH");
  h.DoubleClick(h.PointOnPile(Tableau(1)));
  EXPECT_EQ(Text(Tableau(1)), "AS");
  EXPECT_EQ(Moves(h), 1);
}

TEST_F(BritishSquareTest, ATableauPileBuildsInSuitOneWay) {
  ExpectDrops(kBritishSquare, 3,
              {{5, "6D", 4, "5D", true},      {5, "4D", 4, "5D", true},     {21, "9C 6D", 4, "5D", true},
               {5, "6C", 4, "4C 5C", true},   {5, "3C", 4, "4C 5C", false}, {5, "7C", 4, "4C 5C", false},
               {5, "6H", 4, "4C 5C", false},  {5, "4H", 4, "6H 5H", true},  {5, "KS", 4, "AS", false},
               {5, "AS", 4, "KS", false},     {5, "6D", 4, "", false}});
  // When the top card leaves, the card left alone may go either way again.
  Arrange({{Tableau(1), "4C 5C"}, {Tableau(2), "6C"}, {Tableau(3), "3C"}});
  h.DragCard(Tableau(1)->mTopCard, Tableau(2));
  EXPECT_EQ(Text(Tableau(2)), "6C 5C");
  h.DragCard(Tableau(3)->mTopCard, Tableau(1));
  EXPECT_EQ(Text(Tableau(1)), "4C 3C");
  EXPECT_EQ(Moves(h), 2);
}

// A card of the pile's suit against its direction is refused with the reason, the
// card shown where it was let go; then it goes back.
TEST_F(BritishSquareTest, ACardAgainstThePilesDirectionIsRefusedWithTheReason) {
  const struct {
    const char* pile;
    const char* card;
    const char* why;
  } cases[] = {{"4C 5C", "4C", "This tableau pile is already being built upward."},
               {"6H 5H", "6H", "This tableau pile is already being built downward."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pile);
    Deal(kBritishSquare);
    Arrange({{Tableau(1), c.pile}, {Tableau(2), c.card}});
    const QString position = h.TableText();
    const size_t dialogs = h.Dialogs().size();
    h.DragCard(Tableau(2)->mTopCard, Tableau(1));
    ASSERT_EQ(h.Dialogs().size(), dialogs + 1);
    EXPECT_EQ(h.Dialogs().back().message, "This card cannot be played.");
    EXPECT_EQ(h.Dialogs().back().explanation, c.why);
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(UndoEntries(h), 0u);
  }
}

// A card let go over a pile whose direction refuses it and over one that takes it goes
// to the second without a word; the reason is given only when no pile takes it.
TEST_F(BritishSquareTest, TheReasonIsGivenOnlyWhenNoPileTakesTheCard) {
  for (const char* second : {"7C", "9D"}) {
    SCOPED_TRACE(second);
    Deal(kBritishSquare);
    Arrange({{Tableau(1), "6C 5C"}, {Tableau(2), second}, {Waste(), "6C"}});
    const size_t dialogs = h.Dialogs().size();
    // Most of the card over the first pile, a third of it over the second.
    const int cw = h.Table().GetCardWidth();
    const QPoint from = h.PointOnPile(Waste());
    const QPoint to(Tableau(1)->mPosX + cw / 3 + cw / 2, Tableau(1)->mPosY + h.Table().GetCardHeight() / 2);
    h.DragTo(from, to);
    const bool taken = QString::fromLatin1(second) == "7C";
    EXPECT_EQ(Text(Tableau(2)), taken ? "7C 6C" : second);
    EXPECT_EQ(Text(Waste()), taken ? "" : "6C");
    EXPECT_EQ(h.Dialogs().size(), dialogs + (taken ? 0 : 1));
    EXPECT_EQ(Moves(h), taken ? 1 : 0);
  }
}

// Every card but the four second Aces home; they go up by a drag, a double click and
// automatic play, and the win is shown and counted once.
TEST_F(BritishSquareTest, TheLastCardsHomeWinOnce) {
  std::vector<std::pair<StackClass*, QString>> piles;
  const char suits[] = {'S', 'H', 'C', 'D'};
  for (int k = 0; k < 4; ++k) {
    piles.emplace_back(Foundation(k + 1), Sequence(suits[k], 1, 13) + " " + Sequence(suits[k], 13, 2));
    piles.emplace_back(Tableau(k + 1), QStringLiteral("A%1").arg(QLatin1Char(suits[k])));
  }
  Arrange(piles);
  ASSERT_TRUE(Stock()->IsEmpty());
  ExpectWinOnce(Tableau(1)->mTopCard, Foundation(1), Tableau(2), 4, 3);
}

}  // namespace
