// Q.C.: six columns of four built down in suit one card at a time under eight
// foundations; an emptied column is filled at once from the waste pile, else the stock.
#include "tests/games/thirtysix/ThirtySixTestSupport.h"

namespace t36 {
namespace {

const GameCase kQC{"Q.C.", 2, 5, 8, 6, 0, 0, true, "UUUU", {}, false, false,
                   "Foundation: Builds upward in suit.", "Tableau: Builds downward in suit.", "",
                   "Stock: Deals 1 card to the waste pile. No redeals.", 18, 18,
                   {84, 5}, {140, 88}, {560, 5}, {560, 88}};

INSTANTIATE_TEST_SUITE_P(QC, FamilyTest, ::testing::Values(kQC), TestName);

TEST(QCTest, SingleCardsBuildDownInSuitAndNoneFillsASpace) {
  TableHarness h;
  ExpectDrops(h, kQC,
              {{"w", "7H", 1, "c2", "8H", true},      {"w", "7H", 1, "c2", "8D", false},
               {"w", "KH", 1, "c2", "", false},       {"c1", "9C 8D", 1, "c2", "9D", true},
               {"c1", "9C 8D", 2, "c2", "10C", false}, {"w", "AS", 1, "f4", "", true},
               {"w", "2S", 1, "f4", "", false},       {"c1", "9C 2S", 1, "f1", "AS", true}});
}

// Automatic play goes on with the cards the refills bring out of the stock, all in one
// undo step.
TEST(QCTest, AutomaticPlayPlaysTheCardsTheRefillsBring) {
  TableHarness h;
  PatienceGame* game = Deal(h, kQC, 1);
  StackClass* column = game->Tableau()[0];
  StackClass* rest = game->Tableau().back();
  TableHarness::Arrange({{game->Foundations()[0], "AS 2S 3S"},
                         {column, "4S"},
                         {game->Stock(), "[7S] [6S] [5S]"},
                         {game->Tableau()[1], "KH"},
                         {game->Tableau()[2], "KH"},
                         {game->Tableau()[3], "KC"},
                         {game->Tableau()[4], "KC"}},
                        rest);
  gTable->Draw(true);
  const QString position = h.TableText();
  const int score = Score(h);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations()[0]), "AS 2S 3S 4S 5S 6S 7S");
  EXPECT_TRUE(game->Stock()->IsEmpty());
  EXPECT_TRUE(column->IsEmpty());
  EXPECT_EQ(Score(h) - score, 4 * 5);
  EXPECT_EQ(Moves(h), 4);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(h.Window().mStockText, "0");
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), position);
}

}  // namespace
}  // namespace t36
