// Thirty-Six: six columns of six with the Aces sent home during the deal, built down in
// any suit and lifted as runs.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kThirtySix{"Thirty-Six", 1, 4, 4, 6, 0, 0, true, "UUUUUU", {}, false, true,
                          "Foundation: Builds upward in suit.", "Tableau: Builds downward regardless of suit.", "",
                          "Stock: Deals 1 card to the waste pile. No redeals.", 0, 18,
                          {154, 5}, {154, 88}, {490, 5}, {434, 5}};

INSTANTIATE_TEST_SUITE_P(ThirtySix, FamilyTest, ::testing::Values(kThirtySix), TestName);

TEST(ThirtySixTest, RunsInAnySuitMoveTogether) {
  TableHarness h;
  ExpectDrops(h, kThirtySix,
              {{"c1", "9C 8D 7S", 2, "c2", "9H", true}, {"c1", "9C 8D 7S", 2, "c2", "10H", false},
               {"c1", "9C 8D 7S", 3, "c2", "", true},   {"c1", "9C 7D", 2, "c2", "", false},
               {"w", "5S", 1, "c2", "6S", true},        {"w", "KS", 1, "c2", "", true},
               {"w", "2S", 1, "c2", "AH", false},       {"c1", "3S 2S", 2, "f1", "AS", false},
               {"w", "2S", 1, "f1", "AS", true},        {"w", "AD", 1, "f4", "", true}});
  ExpectLifts(h, kThirtySix, {{"c1", "3C 2D AS", 0, 3}, {"c1", "2C AD 5S", 0, 0}, {"w", "9C 8D", 1, 1},
                              {"f1", "AS 2S", 1, 0}});
}

}  // namespace
}  // namespace t36
