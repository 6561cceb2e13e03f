// Squadron: ten columns of four built down in suit one card at a time, three reserves of
// one card each, eight foundations.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

// Ten columns of four and three reserves take 43 of the 104 cards, which leaves 61 in the stock;
// the reserves are dealt after the columns.
const GameCase kSquadron{"Squadron", 2, 3, 8, 10, 0, 3, true, "UUUU", {}, false, false,
                         "Foundation: Builds upward in suit.", "Tableau: Builds downward in suit.", "",
                         "Stock: Deals 1 card to the waste pile. No redeals.", 0, 18,
                         {28, 5}, {28, 88}, {616, 5}, {532, 5}};

INSTANTIATE_TEST_SUITE_P(Squadron, FamilyTest, ::testing::Values(kSquadron), TestName);

TEST(SquadronTest, ReservesHoldOneCardEach) {
  TableHarness h;
  // An occupied reserve refuses any card, while an empty one takes a card from a column, the waste
  // pile or another reserve. The 9C would fit the 10C by suit and rank, so that refusal comes from
  // lifting two cards at once.
  ExpectDrops(h, kSquadron,
              {{"c1", "9C 7H", 1, "x1", "", true},     {"c1", "9C 7H", 1, "x1", "5S", false},
               {"w", "7H", 1, "x3", "", true},         {"x1", "7H", 1, "x2", "", true},
               {"x1", "7H", 1, "x1", "", false},       {"x1", "7H", 1, "c1", "8H", true},
               {"x1", "7H", 1, "c1", "8S", false},     {"x2", "2H", 1, "f3", "AH", true},
               {"c1", "9C 7H", 1, "c2", "8H", true},   {"c1", "9C 7H", 1, "c2", "8D", false},
               {"c1", "9C 7H", 2, "c2", "10C", false}, {"w", "KD", 1, "c2", "", true}});
  // The last number is how many cards lift from the given position, counted from 0 at the bottom:
  // 8C under 7C gives 0.
  ExpectLifts(h, kSquadron, {{"c1", "9C 8C 7C", 1, 0}, {"x1", "5D", 0, 1}, {"f1", "AS 2S", 1, 0}});
}

TEST(SquadronTest, AReserveCardGoesHomeByItself) {
  TableHarness h;
  PatienceGame* game = Deal(h, kSquadron, 1);
  // The 4S can't go home until the 3S has, so the order of the two steps below matters.
  Arrange(kSquadron, *game, {{game->Foundations()[0], "AS 2S"}, {game->Cells()[1], "3S"}, {game->Cells()[2], "4S"}});
  h.DoubleClick(h.PointOnPile(game->Cells()[1]));
  EXPECT_EQ(Text(game->Foundations()[0]), "AS 2S 3S");
  // The double click sent only the 3S; automatic play then finds the 4S in its reserve, making two
  // moves in all.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations()[0]), "AS 2S 3S 4S");
  EXPECT_TRUE(game->Cells()[2]->IsEmpty());
  EXPECT_EQ(Moves(h), 2);
}

}  // namespace
}  // namespace t36
