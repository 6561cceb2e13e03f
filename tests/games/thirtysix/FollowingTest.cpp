// Following: foundations from any Ace and columns, both in the rotating suit order
// Spade, Heart, Club, Diamond; any card lifted with those on it; one redeal.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

// With no Aces named and none sent home in the deal, all four foundations start empty and an Ace
// may lie in a column. One card to each of six columns leaves 52 - 6 = 46 in the stock.
const GameCase kFollowing{"Following", 1, 3, 4, 6, 0, 0, true, "U", {}, false, false,
                          "Foundation: Builds upward in rotating suit order: Spade, Heart, Club, Diamond.",
                          "Tableau: Builds downward in rotating suit order: Spade, Heart, Club, Diamond.", "",
                          "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left.", 0, 17,
                          {154, 5}, {154, 88}, {490, 5}, {434, 5}, true};

INSTANTIATE_TEST_SUITE_P(Following, FamilyTest, ::testing::Values(kFollowing), TestName);

TEST(FollowingTest, EachCardFollowsTheSuitBeforeIt) {
  TableHarness h;
  // Hearts go on Spades, Clubs on Hearts, Diamonds on Clubs, and Spades on Diamonds to close the
  // circle. A group is judged by its lowest card alone: 7H carries 2D onto 8S although 2D does not
  // follow 7H. On a foundation 2S fits AD, but 2S with 3S on it is refused, since cards go home
  // singly.
  ExpectDrops(h, kFollowing,
              {{"w", "7H", 1, "c1", "8S", true},       {"w", "7C", 1, "c1", "8H", true},
               {"w", "7D", 1, "c1", "8C", true},       {"w", "7S", 1, "c1", "8D", true},
               {"w", "7C", 1, "c1", "8S", false},      {"w", "7S", 1, "c1", "8S", false},
               {"w", "6H", 1, "c1", "8S", false},      {"c1", "9H 7H 2D", 2, "c2", "8S", true},
               {"c1", "9H 7H 2D", 2, "c2", "", true},  {"w", "AD", 1, "f1", "", true},
               {"w", "2H", 1, "f1", "", false},        {"w", "2H", 1, "f1", "AS", true},
               {"w", "2S", 1, "f1", "AS", false},      {"w", "2S", 1, "f1", "AD", true},
               {"w", "5S", 1, "f1", "AS 2H 3C 4D", true}, {"c1", "9H 2S 3S", 2, "f1", "AD", false}});
  ExpectLifts(h, kFollowing, {{"c1", "9H 7H 2D", 0, 3}, {"c1", "9H 7H 2D", 1, 2}, {"f1", "AS 2H", 1, 0}});
}

// The shared stock test clicks an emptied stock only where the help text says "No redeals", so
// this game needs its own check.
TEST(FollowingTest, TheWastePileIsRedealtOnce) {
  TableHarness h;
  ExpectOneRedeal(h, kFollowing);
}

}  // namespace
}  // namespace t36
