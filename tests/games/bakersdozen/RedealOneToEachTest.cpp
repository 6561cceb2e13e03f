// The redeal of Royal Family and The Indefatigable through the table: the columns
// gathered from the first, the cards dealt back one to each column in turn, the last
// column's first; one move and one undo step, undone whole.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "tests/games/bakersdozen/BakersDozenTestSupport.h"

using arrange::Count;

namespace {

using RedealOneToEachTest = bakers::RedealTest;

constexpr int32_t kIndefatigableDeal = 8086;

// Two cards on the first column and one on the second come back as the second column's
// card, then the first column's from the bottom, one to a column.
TEST_P(RedealOneToEachTest, ARedealDealsTheLastColumnsCardsFirstOneToEachColumn) {
  ArrangeColumns({{Column(1), "QS 4H"}, {Column(2), "9C"}});
  QStringList expected(12);
  expected[0] = QStringLiteral("9C");
  expected[1] = QStringLiteral("QS");
  expected[2] = QStringLiteral("4H");
  ExpectRedeal(expected);
}

// One card on each column: the order of the columns turns round.
TEST_P(RedealOneToEachTest, OneCardOnEachColumnComesBackInReverse) {
  const QStringList cards = QStringLiteral("2C 3D 4H 5S 6C 7D 8H 9S 10C JD QH 3S").split(QLatin1Char(' '));
  std::vector<std::pair<StackClass*, QString>> piles;
  for (int n = 0; n < 12; ++n) piles.push_back({Column(n + 1), cards[n]});
  ArrangeColumns(piles);
  Redeal();
  QStringList expected = cards;
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(Columns(), expected);
}

// 31 cards in columns of every length: the first seven columns get three, the other five
// two, face up, dealt round from the last column's bottom card to the first column's top.
TEST_P(RedealOneToEachTest, ColumnsOfEveryLengthComeBackDealtRound) {
  QStringList cards = arrange::DrawOrder(1, kDeal);
  for (const char* home : {"AS", "AH", "AC", "AD", "KS", "KH", "KC", "KD"}) cards.removeOne(QString::fromLatin1(home));
  cards = cards.mid(0, 31);
  const int lengths[] = {5, 2, 0, 4, 4, 6, 1, 0, 3, 5, 1, 0};
  std::vector<std::pair<StackClass*, QString>> piles;
  QStringList dealtOrder;  // the last column's cards first, each column from its bottom
  int at = 0;
  for (int n = 0; n < 12; ++n) {
    const QStringList column = cards.mid(at, lengths[n]);
    piles.push_back({Column(n + 1), column.join(QLatin1Char(' '))});
    dealtOrder = column + dealtOrder;
    at += lengths[n];
  }
  ASSERT_EQ(at, 31);
  ArrangeColumns(piles);
  Redeal();
  QStringList expected(12);
  for (int k = 0; k < dealtOrder.size(); ++k) {
    QString& column = expected[k % 12];
    column += (column.isEmpty() ? QString() : QStringLiteral(" ")) + dealtOrder[k];
  }
  EXPECT_EQ(Columns(), expected);
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(Count(Column(n)), n <= 7 ? 3 : 2) << n;
    EXPECT_EQ(Column(n)->GetNumCards(kFaceDown), 0) << n;
  }
}

// The redeal pile takes no card; an emptied column takes one.
TEST_P(RedealOneToEachTest, ACardLetGoOverTheRedealPileGoesBack) {
  ArrangeColumns({{Column(1), "9H"}, {Column(11), "7D"}});
  const QString before = h.TableText();
  h.DragCard(Column(11)->mTopCard, game->Stock());
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->Stock()->IsEmpty());
  EXPECT_TRUE(game->mUndo.empty());
  h.DragCard(Column(11)->mTopCard, Column(2));
  EXPECT_EQ(TableHarness::PileText(Column(2)), "7D");
}

INSTANTIATE_TEST_SUITE_P(Games, RedealOneToEachTest, ::testing::Values("Royal Family", "The Indefatigable"),
                         bakers::ParamName);

// The Indefatigable redeals as often as the player likes, each press one move and one
// undo step; the redeal pile keeps its picture.
TEST(TheIndefatigableTest, EveryPressIsARedeal) {
  TableHarness h(800, 500);
  ASSERT_TRUE(h.NewGame(QStringLiteral("The Indefatigable"), kIndefatigableDeal));
  auto* game = h.Game<BakersDozenGame>();
  const QString dealt = h.TableText();
  for (int n = 1; n <= 3; ++n) {
    h.Click(h.PointOnPile(game->Stock()));
    EXPECT_EQ(game->mMoves->GetMoves(), n);
    EXPECT_EQ(game->mUndo.size(), static_cast<size_t>(n));
  }
  EXPECT_NE(h.TableText(), dealt);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  for (int n = 0; n < 3; ++n) h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
}

}  // namespace
