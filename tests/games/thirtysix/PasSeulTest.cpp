// Pas Seul: six columns of one card built down in alternating colour; any card lifts
// with those on it, judged by the lowest alone.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kPasSeul{"Pas Seul", 1, 3, 4, 6, 0, 0, true, "U", {}, false, false,
                        "Foundation: Builds upward in suit.", "Tableau: Builds downward in alternating color.", "",
                        "Stock: Deals 1 card to the waste pile. No redeals.", 0, 18,
                        {154, 5}, {154, 88}, {490, 5}, {434, 5}};

INSTANTIATE_TEST_SUITE_P(PasSeul, FamilyTest, ::testing::Values(kPasSeul), TestName);

TEST(PasSeulTest, AnyGroupMovesByItsLowestCard) {
  TableHarness h;
  ExpectDrops(h, kPasSeul,
              {{"c1", "9C 7H 3S", 2, "c2", "8S", true}, {"c1", "9C 7H 3S", 2, "c2", "8H", false},
               {"c1", "9C 7H 3S", 2, "c2", "", true},   {"c1", "9C 7H 3S", 2, "c1", "", false},
               {"w", "KD", 1, "c2", "", true},          {"w", "2H", 1, "c2", "AS", false},
               {"c1", "9C 2H 3S", 2, "f3", "AH", false}, {"c1", "9C 2H", 1, "f3", "AH", true},
               {"w", "AD", 1, "f3", "", true}});
  ExpectLifts(h, kPasSeul, {{"c1", "9C 7H 3S", 0, 3}, {"c1", "9C 7H 3S", 1, 2}, {"w", "9C 8D", 1, 1},
                            {"f1", "AS 2S", 1, 0}});
}

}  // namespace
}  // namespace t36
