// Askew: a left group of columns built down in alternating colour, moving any card with
// the cards on it, and a right group built down in suit, moving single cards.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kAskew{"Askew", 1, 4, 4, 4, 4, 0, true, "U", {}, false, false,
                      "Foundation: Builds upward in suit.", "Tableau: Builds downward in alternating color.",
                      "Tableau: Builds downward in suit.", "Stock: Deals 1 card to the waste pile. No redeals.", 0, 18,
                      {112, 5}, {112, 88}, {532, 5}, {476, 5}};

INSTANTIATE_TEST_SUITE_P(Askew, FamilyTest, ::testing::Values(kAskew), TestName);

// Only the lowest dragged card is judged; runs go only to the left group.
TEST(AskewTest, TheTwoGroupsBuildAndMoveTheirOwnWay) {
  TableHarness h;
  ExpectDrops(h, kAskew,
              {{"c1", "9C 7H 3S", 2, "c2", "8S", true},  {"c1", "9C 7H 3S", 2, "c2", "8D", false},
               {"c1", "9C 7H 3S", 2, "c2", "", true},    {"c1", "9C 7H 3S", 2, "c1", "", false},
               {"c1", "9C 7H", 1, "c5", "8H", true},     {"c1", "9C 7H", 1, "c5", "8D", false},
               {"w", "7H", 1, "c6", "8S", false},        {"c1", "9C 7H 6S", 2, "c5", "8H", false},
               {"c1", "9C 7H 6S", 2, "c5", "", false},   {"c1", "9C 7H", 1, "c5", "", true},
               {"c5", "9C 7H", 1, "c1", "", true},       {"c5", "9C 7H", 1, "c6", "8H", true},
               {"w", "2S", 1, "c1", "AS", false},        {"c1", "9C 6H 5S", 2, "f1", "AH 2H 3H 4H 5H", false},
               {"c1", "9C 6H", 1, "f1", "AH 2H 3H 4H 5H", true}});
  ExpectLifts(h, kAskew, {{"c1", "9C 7H 3S", 0, 3}, {"c1", "9C 7H 3S", 1, 2}, {"c5", "9C 8C 7C", 1, 0},
                          {"c5", "9C 8C 7C", 2, 1}, {"f1", "AC 2C", 1, 0}});
}

}  // namespace
}  // namespace t36
