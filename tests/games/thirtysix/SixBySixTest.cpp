// Six by Six: six columns of six with the Aces sent home during the deal, built down in
// any suit but lifted only as runs in suit; the stock deals onto the first column.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kSixBySix{"Six by Six", 1, 5, 4, 6, 0, 0, false, "UUUUUU", {}, false, true,
                         "Foundation: Builds upward in suit.", "Tableau: Builds downward regardless of suit.", "",
                         "Stock: Deals 1 card to the leftmost tableau column. No redeals.", 0, 18,
                         {182, 5}, {182, 88}, {462, 5}, {}};

INSTANTIATE_TEST_SUITE_P(SixBySix, FamilyTest, ::testing::Values(kSixBySix), TestName);

TEST(SixBySixTest, RunsInSuitLiftAndBuildOnAnySuit) {
  TableHarness h;
  ExpectDrops(h, kSixBySix,
              {{"c1", "9C 8C 7C", 2, "c2", "9H", true}, {"c1", "9C 8C 7C", 2, "c2", "10H", false},
               {"c1", "9C 8C 7C", 3, "c2", "", true},   {"c1", "9C 8D 7D", 3, "c2", "", false},
               {"c1", "9C 5S", 1, "c2", "6D", true},    {"c1", "9C 5S", 1, "c1", "", false},
               {"c1", "9C 2H", 1, "f3", "AH", true},    {"c1", "3H 2H", 2, "f3", "AH", false},
               {"f3", "AH 2H", 1, "c2", "3S", false}});
  ExpectLifts(h, kSixBySix, {{"c1", "9C 8C 7C", 0, 3}, {"c1", "9C 8D 7D", 0, 0}, {"c1", "9C 8D 7D", 1, 2},
                             {"c1", "9C 7C", 0, 0}, {"f1", "AS 2S", 1, 0}});
}

// The deal sends the Aces it meets home, and the stock holds what is left of 16.
TEST(SixBySixTest, TheDealSendsItsAcesHome) {
  TableHarness h;
  for (int number : {1, 2, 3, 4, 5}) {
    PatienceGame* game = Deal(h, kSixBySix, number);
    int home = 0;
    for (StackClass* f : game->Foundations()) home += Count(f);
    EXPECT_EQ(Count(game->Stock()), 16 - home) << "deal " << number;
    EXPECT_EQ(Score(h), -52);
  }
}

}  // namespace
}  // namespace t36
