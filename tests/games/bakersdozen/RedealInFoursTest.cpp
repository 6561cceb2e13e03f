// The redeal of Cruel and Perseverance through the table: the columns gathered in order
// and dealt back in fours, one move and one undo step every time, undone whole.
#include <gtest/gtest.h>

#include <QStringList>

#include "tests/games/bakersdozen/BakersDozenTestSupport.h"

using arrange::Count;

namespace {

using RedealInFoursTest = bakers::RedealTest;

TEST_P(RedealInFoursTest, ARedealDealsTheColumnsBackInFoursInTheirOrder) {
  ArrangeColumns({{Column(1), "QS 4H 9C"}, {Column(3), "2D JH 5S 8C 3H"}});
  QStringList expected(12);
  expected[0] = QStringLiteral("QS 4H 9C 2D");
  expected[1] = QStringLiteral("JH 5S 8C 3H");
  ExpectRedeal(expected);
}

// 43 cards in columns of every length: ten columns of four, three cards in the eleventh,
// the twelfth empty, the cards read in the same order as before.
TEST_P(RedealInFoursTest, TheGapsCloseUpAndTheLastColumnsStayEmpty) {
  QStringList cards = arrange::DrawOrder(1, kDeal);
  for (const char* ace : {"AS", "AH", "AC", "AD"}) cards.removeOne(QString::fromLatin1(ace));
  cards = cards.mid(0, 43);
  const int lengths[] = {5, 2, 0, 4, 4, 6, 1, 4, 3, 5, 5, 4};
  std::vector<std::pair<StackClass*, QString>> piles;
  int at = 0;
  for (int n = 0; n < 12; ++n) {
    piles.push_back({Column(n + 1), cards.mid(at, lengths[n]).join(QLatin1Char(' '))});
    at += lengths[n];
  }
  ASSERT_EQ(at, 43);
  ArrangeColumns(piles);
  Redeal();
  QStringList expected;
  for (int n = 0; n < 12; ++n) expected << cards.mid(4 * n, 4).join(QLatin1Char(' '));
  EXPECT_EQ(Columns(), expected);
  EXPECT_EQ(Count(Column(11)), 3);
  EXPECT_TRUE(Column(12)->IsEmpty());
  for (StackClass* column : game->Tableau()) EXPECT_EQ(column->GetNumCards(kFaceDown), 0);
}

// Twelve full columns come back as they lay; the press is still a move and an undo step,
// every time, and writes no stock count.
TEST_P(RedealInFoursTest, EveryPressIsARedealEvenWhenNothingChanges) {
  const QString dealt = h.TableText();
  const QString stockText = h.Window().mStockText;
  h.Move(h.PointOnPile(game->Stock()));
  Redeal();
  EXPECT_EQ(h.TableText(), dealt);
  Redeal();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);
  EXPECT_TRUE(h.Window().mUndoEnabled);
  EXPECT_EQ(h.Window().mStockText, stockText);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);

  // A right click is no press: it redeals nothing.
  h.RightClick(h.PointOnPile(game->Stock()));
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);
}

// The redeal pile takes no card, and an emptied column none until the next redeal.
TEST_P(RedealInFoursTest, ACardLetGoOverTheRedealPileOrAnEmptiedColumnGoesBack) {
  ArrangeColumns({{Column(1), "9H"}, {Column(2), "8C"}, {Column(11), "7D"}});
  const QString before = h.TableText();
  h.DragCard(Column(11)->mTopCard, game->Stock());
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(Column(2)->mTopCard, Column(3));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());

  Redeal();
  EXPECT_EQ(TableHarness::PileText(Column(1)), "9H 8C 7D");
  EXPECT_TRUE(Column(2)->IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Games, RedealInFoursTest, ::testing::Values("Cruel", "Perseverance"), bakers::ParamName);

// The rules texts say it: a double click on a redeal pile is two clicks, so two redeals.
TEST(BakersDozenRedealPiles, ADoubleClickRedealsTwice) {
  for (const char* name : {"Cruel", "Perseverance", "The Indefatigable"}) {
    SCOPED_TRACE(name);
    TableHarness h(800, 500);
    QString twoClicks;
    for (const bool twice : {false, true}) {
      ASSERT_TRUE(h.NewGame(QString::fromLatin1(name), 8086));
      auto* game = h.Game<BakersDozenGame>();
      const QPoint pile = h.PointOnPile(game->Stock());
      if (twice) {
        h.DoubleClick(pile);
      } else {
        h.Click(pile);
        h.Click(pile);
        twoClicks = h.TableText();
      }
      EXPECT_EQ(game->mMoves->GetMoves(), 2);
      EXPECT_EQ(game->mUndo.size(), 2u);
      game->mStarted = false;
    }
    EXPECT_EQ(h.TableText(), twoClicks);
  }
}

}  // namespace
