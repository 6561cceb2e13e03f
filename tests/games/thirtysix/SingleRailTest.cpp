// Single Rail: the Aces dealt home, four empty columns built down in any suit, any card
// lifted with those on it, and foundation cards back into play.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kSingleRail{"Single Rail", 1, 3, 4, 4, 0, 0, true, "", {4, 3, 1, 2}, false, false,
                           "Foundation: Builds upward in suit.",
                           "Tableau: Builds downward regardless of suit or color.", "",
                           "Stock: Deals 1 card to the waste pile. No redeals.", 0, 18,
                           {168, 5}, {168, 88}, {476, 88}, {420, 88}};

INSTANTIATE_TEST_SUITE_P(SingleRail, FamilyTest, ::testing::Values(kSingleRail), TestName);

TEST(SingleRailTest, ColumnsBuildDownInAnySuitAndFoundationCardsComeBack) {
  TableHarness h;
  ExpectDrops(h, kSingleRail,
              {{"w", "7H", 1, "c1", "8H", true},        {"w", "7H", 1, "c1", "9S", false},
               {"c1", "9C 8C 7D", 2, "c2", "9H", true}, {"c1", "9C 3C 7D", 2, "c2", "", true},
               {"w", "2H", 1, "c1", "AS", false},       {"f1", "AS 2S 3S", 1, "c1", "4D", true},
               {"f1", "AS 2S", 1, "f1", "", true},      {"c1", "9C 3S", 1, "f1", "AS 2S", true},
               {"c1", "9C 3S 4D", 2, "f1", "AS 2S", false}});
  ExpectLifts(h, kSingleRail, {{"f1", "AS", 0, 0}, {"f1", "AS 2S", 1, 1}, {"c1", "9C 3C 7D", 0, 3}});
}

}  // namespace
}  // namespace t36
