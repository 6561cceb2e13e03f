// The cells of Honeybees, Little Billee, Penguin, Prison and Stalactites: one card each,
// and a card dropped back on the cell it came from makes a move of its own.
#include <gtest/gtest.h>

#include "tests/games/freecell/FreeCellTestSupport.h"

using namespace fctest;

namespace {

class CellsTest : public ::testing::TestWithParam<QString> {
 protected:
  TableHarness h;
};

TEST_P(CellsTest, ACellHoldsOneCardAndTakesItsOwnBackAsAMove) {
  ASSERT_TRUE(h.NewGame(GetParam(), 3));
  auto* game = h.Game<PatienceGame>();
  ASSERT_NE(game, nullptr);
  const auto& t = game->Tableau();
  const auto& c = game->Cells();
  // The rest of the deck on the last tableau pile.
  ArrangeOnto(h, {{t[0], QStringLiteral("9C 8D")}, {t[1], QStringLiteral("7S")}}, t.back(), 10);
  const int score = game->mScore->GetScore();
  const auto moves = [&] { return game->mMoves->GetMoves(); };
  h.DragCard(Top(t[0]), c[0]);
  EXPECT_EQ(TableHarness::PileText(c[0]), QStringLiteral("8D"));
  EXPECT_EQ(moves(), 1);
  h.DragCard(Top(t[1]), c[0]);  // occupied
  EXPECT_EQ(TableHarness::PileText(c[0]), QStringLiteral("8D"));
  EXPECT_EQ(TableHarness::PileText(t[1]), QStringLiteral("7S"));
  EXPECT_EQ(moves(), 1);
  h.DragCard(Top(c[0]), c[1]);  // from cell to cell
  EXPECT_EQ(TableHarness::PileText(c[1]), QStringLiteral("8D"));
  EXPECT_EQ(moves(), 2);
  // Back on its own cell: the card lies where it was, one move and one undo step more.
  const QString before = h.TableText();
  const QPoint on = h.PointOnPile(c[1]);
  h.DragTo(on, on + QPoint(0, 2));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(moves(), 3);
  EXPECT_EQ(game->mUndo.size(), 3u);
  EXPECT_EQ(game->mScore->GetScore(), score);
  h.Table().GameUndo();
  EXPECT_EQ(h.Game()->mMoves->GetMoves(), 2);
  EXPECT_EQ(h.TableText(), before);
}

INSTANTIATE_TEST_SUITE_P(Games, CellsTest,
                         ::testing::Values(QStringLiteral("Honeybees"), QStringLiteral("Little Billee"),
                                           QStringLiteral("Penguin"), QStringLiteral("Prison"),
                                           QStringLiteral("Stalactites")),
                         GameTestName);

}  // namespace
