// Westcliff: ten columns of two face-down cards under one face-up card, built down in
// alternating colour; any face-up card lifts with those on it.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kWestcliff{"Westcliff", 1, 3, 4, 10, 0, 0, true, "DDU", {}, false, false,
                          "Foundation: Builds upward in suit.", "Tableau: Builds downward in alternating color.", "",
                          "Stock: Deals 1 card to the waste pile. No redeals.", 0, 18,
                          {126, 5}, {70, 88}, {518, 5}, {462, 5}};

INSTANTIATE_TEST_SUITE_P(Westcliff, FamilyTest, ::testing::Values(kWestcliff), TestName);

TEST(WestcliffTest, FaceUpCardsMoveWithWhatLiesOnThem) {
  TableHarness h;
  ExpectDrops(h, kWestcliff,
              {{"c1", "[4D] 8H 2S", 2, "c2", "9S", true}, {"c1", "[4D] 8H 2S", 2, "c2", "9D", false},
               {"c1", "[4D] 8H 2S", 2, "c2", "", true},   {"w", "QH", 1, "c2", "", true},
               {"c1", "[4D] 7H", 1, "f3", "AH 2H 3H 4H 5H 6H", true}, {"c1", "7H 6S", 2, "f3", "AH 2H 3H 4H 5H 6H", false}});
  ExpectLifts(h, kWestcliff, {{"c1", "[4D] 8H 2S", 1, 2}, {"c1", "[4D] 8H 2S", 0, 0}, {"f1", "AS 2S", 1, 0}});
}

// A face-down card left on top turns up when the card above it goes, and when pressed,
// which is neither a move nor an undo step.
TEST(WestcliffTest, FaceDownEndCardsTurnUp) {
  TableHarness h;
  PatienceGame* game = Deal(h, kWestcliff, 1);
  StackClass* column = game->Tableau()[0];
  Arrange(kWestcliff, *game, {{column, "[4D] [8H]"}, {game->Tableau()[1], "[5C] 9S 8D"}, {game->Tableau()[2], ""}});
  h.Click(h.PointOnCard(column->mBottomCard));
  EXPECT_EQ(Text(column), "[4D] [8H]");
  h.Click(h.PointOnPile(column));
  EXPECT_EQ(Text(column), "[4D] 8H");
  EXPECT_EQ(Moves(h), 0);
  EXPECT_EQ(UndoEntries(h), 0u);
  h.DragCard(game->Tableau()[1]->mBottomCard->mNextCard, game->Tableau()[2]);
  EXPECT_EQ(Text(game->Tableau()[1]), "5C");
  EXPECT_EQ(Text(game->Tableau()[2]), "9S 8D");
}

}  // namespace
}  // namespace t36
