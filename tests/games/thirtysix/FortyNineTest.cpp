// Forty-Nine: seven columns of seven face-up cards built down in alternating colour, one
// card at a time, under eight foundations whose top cards may come back into play.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kFortyNine{"Forty-Nine", 2, 4, 8, 7, 0, 0, true, "UUUUUUU", {}, false, false,
                          "Foundation: Builds upward in suit.", "Tableau: Builds downward in alternating color.", "",
                          "Stock: Deals 1 card to the waste pile. No redeals.", 0, 18,
                          {98, 5}, {126, 88}, {546, 88}, {546, 172}};

INSTANTIATE_TEST_SUITE_P(FortyNine, FamilyTest, ::testing::Values(kFortyNine), TestName);

// A foundation's top card, an Ace alone included, goes to a column, another foundation
// or back onto its own, which counts a move of its own.
TEST(FortyNineTest, SingleCardsMoveAndFoundationCardsComeBack) {
  TableHarness h;
  ExpectDrops(h, kFortyNine,
              {{"c1", "9C 7S", 1, "c4", "8H", true},      {"w", "7C", 1, "c4", "8D", true},
               {"c1", "9C 7H", 1, "c4", "8D", false},     {"w", "KH", 1, "c4", "", true},
               {"f1", "AS 2S", 1, "c1", "3H", true},      {"f1", "AS 2S", 1, "c1", "3C", false},
               {"f1", "AS", 1, "c1", "2H", true},         {"f1", "AS", 1, "f2", "", true},
               {"f1", "AS 2S", 1, "f1", "", true},        {"f1", "AS 2S", 1, "f2", "AS", true},
               {"w", "2S", 1, "f1", "AS", true},          {"w", "2S", 1, "f1", "AH", false}});
  ExpectLifts(h, kFortyNine, {{"c1", "9C 8D 7S", 1, 0}, {"c1", "9C 8D 7S", 2, 1}, {"f1", "AS", 0, 1}});
}

}  // namespace
}  // namespace t36
