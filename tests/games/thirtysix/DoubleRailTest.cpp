// Double Rail: the eight Aces dealt home, five empty columns built down in any suit, any
// card lifted with those on it, and foundation cards back into play.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kDoubleRail{"Double Rail", 2, 4, 8, 5, 0, 0, true, "", {4, 4, 3, 3, 1, 1, 2, 2}, false, false,
                           "Foundation: Builds upward in suit.",
                           "Tableau: Builds downward regardless of suit or color.", "",
                           "Stock: Deals 1 card to the waste pile. No redeals.", 0, 18,
                           {126, 5}, {126, 88}, {518, 88}, {462, 88}};

INSTANTIATE_TEST_SUITE_P(DoubleRail, FamilyTest, ::testing::Values(kDoubleRail), TestName);

// A foundation card may go to a column, to the other foundation of its suit, or back
// onto its own foundation, which counts a move of its own.
TEST(DoubleRailTest, ColumnsBuildDownInAnySuitAndFoundationCardsComeBack) {
  TableHarness h;
  ExpectDrops(h, kDoubleRail,
              {{"w", "7H", 1, "c1", "8H", true},          {"w", "7H", 1, "c1", "8C", true},
               {"w", "7H", 1, "c1", "9H", false},         {"c1", "9C 8C 7D", 2, "c2", "9H", true},
               {"c1", "9C 8C 7D", 2, "c2", "", true},     {"c1", "9C 8C 7D", 2, "c1", "", false},
               {"f1", "AS 2S 3S", 1, "c1", "4H", true},   {"f1", "AS 2S 3S", 1, "c1", "", true},
               {"f1", "AS 2S 3S", 1, "f2", "AS 2S", true}, {"f1", "AS 2S 3S", 1, "f3", "AH 2H", false},
               {"f1", "AS 2S", 1, "f1", "", true},        {"c1", "4S 3S", 2, "f1", "AS 2S", false},
               {"w", "3S", 1, "f2", "AS 2S", true}});
  ExpectLifts(h, kDoubleRail, {{"f1", "AS", 0, 0}, {"f1", "AS 2S", 1, 1}, {"c1", "9C 8D 7S", 0, 3}});
}

}  // namespace
}  // namespace t36
