// Martha through the table: the message for a run let go over an empty column, and the
// face-down cards that turn up when a move uncovers them.
#include <gtest/gtest.h>

#include <QStringList>

#include "tests/games/bakersdozen/BakersDozenTestSupport.h"

namespace {

constexpr int32_t kDeal = 4711;

const QString kOnlySingleCards =
    QStringLiteral("Only single, uncovered cards can be played into empty tableau spaces.");

class MarthaTest : public bakers::BakersTest, public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(QStringLiteral("Martha"), kDeal)); }
};

// The run's largest overlap is the empty column: the drop ends there with the reason,
// although the column beside it would take the run, and the run goes back.
TEST_F(MarthaTest, ARunLetGoOverAnEmptyColumnIsRefusedWithTheReason) {
  Arrange({{Column(3), ""}, {Column(4), "10D"}, {Column(6), "[4C] 9S 8H"}});
  const QString before = h.TableText();
  CardClass* nine = Column(6)->mBottomCard->mNextCard;
  const QPoint from = h.PointOnCard(nine);
  const int shift = nine->mWidth / 5;  // mostly over column 3, partly over column 4
  h.DragTo(from, from + QPoint(Column(3)->mPosX - nine->mPosX + shift, Column(3)->mPosY - nine->mPosY));
  EXPECT_EQ(h.DialogMessages(), QStringList{kOnlySingleCards});
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_TRUE(game->mUndo.empty());

  // Let go over the other column alone, the run is taken; its single top card may fill the
  // empty column.
  h.DragCard(nine, Column(4));
  EXPECT_EQ(TableHarness::PileText(Column(4)), "10D 9S 8H");
  EXPECT_EQ(TableHarness::PileText(Column(6)), "4C");
  h.DragCard(Column(4)->mTopCard, Column(3));
  EXPECT_EQ(TableHarness::PileText(Column(3)), "8H");
  EXPECT_EQ(h.DialogMessages().size(), 1);
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
}

// A card left face down on top turns up with the move that uncovered it, dragged or
// sent home, and goes back down with its undo.
TEST_F(MarthaTest, AnUncoveredCardTurnsUpAndUndoTurnsItDown) {
  Arrange({{Foundation(1), "AS"}, {Column(1), "[5C] 8D"}, {Column(2), "9S"}, {Column(3), "[JH] 2S"}});
  const QString before = h.TableText();
  h.DragCard(Column(1)->mTopCard, Column(2));
  EXPECT_EQ(TableHarness::PileText(Column(1)), "5C");
  h.DoubleClick(h.PointOnPile(Column(3)));
  EXPECT_EQ(TableHarness::PileText(Column(3)), "JH");
  EXPECT_EQ(TableHarness::PileText(Foundation(1)), "AS 2S");
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

}  // namespace
