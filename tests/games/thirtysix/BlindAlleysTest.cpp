// Blind Alleys: the Aces dealt home, six columns of two face-down cards under one face-up
// card built down in alternating colour, foundation cards back into play, one redeal.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kBlindAlleys{"Blind Alleys", 1, 4, 4, 6, 0, 0, true, "DDU", {4, 3, 1, 2}, true, false,
                            "Foundation: Builds upward in suit.", "Tableau: Builds downward in alternating color.", "",
                            "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left.", 0, 17,
                            {154, 5}, {154, 88}, {490, 5}, {434, 5}};

INSTANTIATE_TEST_SUITE_P(BlindAlleys, FamilyTest, ::testing::Values(kBlindAlleys), TestName);

TEST(BlindAlleysTest, ColumnsBuildDownInAlternatingColourAndTakeFoundationCards) {
  TableHarness h;
  ExpectDrops(h, kBlindAlleys,
              {{"c1", "9C 8H 7S", 2, "c2", "9S", true}, {"c1", "9C 8H 7S", 2, "c2", "9D", false},
               {"c1", "9C 8H 7S", 2, "c2", "", true},   {"w", "KD", 1, "c2", "", true},
               {"w", "2H", 1, "c2", "AS", false},       {"f1", "AS 2S", 1, "c2", "3H", true},
               {"f1", "AS 2S", 1, "c2", "3C", false},   {"f1", "AS 2S", 1, "c2", "", true},
               {"c1", "9C 3S", 1, "f1", "AS 2S", true}, {"c1", "9C 3S 2D", 2, "f1", "AS 2S", false},
               {"w", "3H", 1, "f1", "AS 2S", false}});
  ExpectLifts(h, kBlindAlleys, {{"c1", "[5C] [6D] 7S", 1, 0}, {"c1", "[5C] 8D 7S", 1, 2}, {"c1", "[5C] 8D 7S", 0, 0},
                                {"f1", "AS", 0, 0}, {"f1", "AS 2S", 1, 1}});
}

// Dropped back on its own foundation the card costs nothing: no undo step, no move.
TEST(BlindAlleysTest, AFoundationCardPutBackIsNoMove) {
  TableHarness h;
  PatienceGame* game = Deal(h, kBlindAlleys, 1);
  StackClass* spades = game->Foundations()[0];
  Arrange(kBlindAlleys, *game, {{spades, "AS 2S 3S"}});
  const QString position = h.TableText();
  const int score = Score(h);
  DragOnto(h, spades->mTopCard, spades);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Moves(h), 0);
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_EQ(Score(h), score);
}

TEST(BlindAlleysTest, TheWastePileIsRedealtOnce) {
  TableHarness h;
  ExpectOneRedeal(h, kBlindAlleys);
}

}  // namespace
}  // namespace t36
