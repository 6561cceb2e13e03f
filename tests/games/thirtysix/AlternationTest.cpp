// Alternation: seven columns dealt face up and face down by turns, built down in
// alternating colour one card at a time; eight foundations; one pass through the stock.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kAlternation{"Alternation", 2, 5, 8, 7, 0, 0, true, "UDUDUDU", {}, false, false,
                            "Foundation: Builds upward in suit.", "Tableau: Builds downward in alternating color.", "",
                            "Stock: Deals 1 card to the waste pile. No redeals.", 0, 18,
                            {98, 5}, {126, 88}, {546, 88}, {546, 172}};

INSTANTIATE_TEST_SUITE_P(Alternation, FamilyTest, ::testing::Values(kAlternation), TestName);

TEST(AlternationTest, ColumnsTakeOneCardDownInAlternatingColour) {
  TableHarness h;
  ExpectDrops(h, kAlternation,
              {{"c1", "9C 7S", 1, "c4", "8H", true},  {"w", "7C", 1, "c4", "8D", true},
               {"c1", "9C 7H", 1, "c4", "8D", false}, {"c1", "9C 6S", 1, "c4", "8H", false},
               {"w", "KH", 1, "c4", "AS", false},     {"c1", "9C KH", 1, "c4", "", true},
               {"w", "5D", 1, "c4", "", true},        {"c1", "9C 7S", 1, "c1", "", false},
               {"c1", "9C AH", 1, "f3", "", true},    {"w", "AH", 1, "f8", "", true},
               {"c1", "9C 2H", 1, "f3", "", false},   {"w", "5H", 1, "f3", "AH 2H 3H 4H", true},
               {"w", "5D", 1, "f3", "AH 2H 3H 4H", false}, {"w", "KH", 1, "f3", "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH", false}});
  ExpectLifts(h, kAlternation, {{"c1", "9C 8D 7S", 2, 1}, {"c1", "9C 8D 7S", 1, 0}, {"w", "9C 8D", 1, 1},
                                {"f1", "AS 2S", 1, 0}});
}

// The card beneath the one taken away turns up; undo turns it down again.
TEST(AlternationTest, ACardLeftOnTopTurnsUp) {
  TableHarness h;
  PatienceGame* game = Deal(h, kAlternation, 1);
  StackClass* column = game->Tableau()[0];
  Arrange(kAlternation, *game, {{column, "7S [QD] JC"}, {game->Tableau()[3], ""}});
  CardClass* below = TableHarness::Cards(column)[1];
  const QString position = h.TableText();
  h.DragCard(column->mTopCard, game->Tableau()[3]);
  EXPECT_EQ(below->mFace, kFaceUp);
  EXPECT_EQ(Moves(h), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(below->mFace, kFaceDown);
}

}  // namespace
}  // namespace t36
