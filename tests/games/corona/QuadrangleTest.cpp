// Quadrangle's foundations start from the base card dealt to the first of them and run
// on past the King to the Ace, thirteen cards each.
#include <gtest/gtest.h>

#include "games/corona/QuadrangleClass.h"
#include "tests/games/corona/CoronaTestSupport.h"

using namespace corona;

namespace {

class QuadrangleTest : public GameTest {
 protected:
  QuadrangleTest() : GameTest(kQuadrangle) {}
  void SetUp() override { Deal(1); }
  // The placeholder every foundation but the first shows (the first is never empty).
  std::vector<int> EmptyFoundationsShow() const {
    std::vector<int> kinds;
    for (int k = 1; k < 8; ++k) kinds.push_back(TableHarness::PlaceholderShown(F(k)));
    return kinds;
  }
  void ArrangeQuiet(const std::vector<std::pair<StackClass*, QString>>& piles) { corona::ArrangeQuiet(*game, piles); }
};

// Deal 1's base card is the KC: every foundation shows the King, after the deal and
// after an undo, a restart and a reload alike, which make the piles anew.
TEST_F(QuadrangleTest, EveryFoundationShowsTheBaseRank) {
  const std::vector<int> kings(7, 13);
  EXPECT_EQ(Text(F(0)), "KC");
  EXPECT_EQ(EmptyFoundationsShow(), kings);
  h.Click(h.PointOnPile(game->Stock()));
  h.Click(h.PointOnPile(game->Stock()));
  h.Table().GameUndo();
  EXPECT_EQ(EmptyFoundationsShow(), kings);
  h.Table().GameRestart();
  EXPECT_EQ(EmptyFoundationsShow(), kings);
  h.Click(h.PointOnPile(game->Stock()));
  SaveAndRestore();
  EXPECT_EQ(EmptyFoundationsShow(), kings);
  EXPECT_EQ(h.Window().mStockText, "66");
}

// Base rank 7 (the first foundation's 7S): an empty foundation takes a 7 of any suit and
// nothing else; one with cards takes the next card of its suit, the Ace after the King,
// until it holds thirteen.
TEST_F(QuadrangleTest, FoundationsBuildUpFromTheBaseRank) {
  const struct {
    const char* card;
    const char* target;  // the third foundation
    bool taken;
  } cases[] = {{"7H", "", true},
               {"7S", "", true},
               {"8H", "", false},
               {"AH", "", false},
               {"8D", "7D", true},
               {"8C", "7D", false},
               {"9D", "7D", false},
               {"AD", "7D 8D 9D 10D JD QD KD", true},
               {"7D", "7D 8D 9D 10D JD QD KD AD 2D 3D 4D 5D 6D", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " onto [" + c.target + "]");
    Deal(1);
    ArrangeQuiet({{F(0), "7S"}, {F(2), QString::fromLatin1(c.target)}, {T(0), QStringLiteral("9C %1").arg(c.card)}});
    CardClass* card = T(0)->mTopCard;
    h.DragCard(card, F(2));
    EXPECT_EQ(card->GetStack(), c.taken ? F(2) : T(0));
    EXPECT_EQ(Moves(h), c.taken ? 1 : 0);
    EXPECT_EQ(Score(h), c.taken ? -104 + 5 : -104);
  }
}

// A double click or automatic play sends a card of the base rank to the first empty
// foundation, and any other card to the first foundation of its suit it follows on.
TEST_F(QuadrangleTest, BaseRankCardsGoToTheFirstEmptyFoundation) {
  ArrangeQuiet({{F(0), "7S 8S 9S 10S JS QS KS AS 2S 3S 4S 5S 6S"},
                {F(1), "7H"},
                {T(0), "9C 7S"},
                {T(1), "9C 8H"},
                {T(2), "10S 7D"},
                {game->Waste(), "8D"}});
  h.DoubleClick(h.PointOnPile(T(0)));
  EXPECT_EQ(Text(F(2)), "7S");
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "7H 8H");
  EXPECT_EQ(Text(F(3)), "7D 8D");
  EXPECT_EQ(Moves(h), 4);
  EXPECT_EQ(Score(h), -104 + 4 * 5);
  EXPECT_EQ(UndoEntries(h), 2u);
}

}  // namespace
