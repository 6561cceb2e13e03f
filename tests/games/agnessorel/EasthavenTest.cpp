// Easthaven through the table: three-card columns with two face-down cards, runs in
// alternating colour, Kings into empty columns, foundations from the Ace, and undo.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kName = QStringLiteral("Easthaven");

class EasthavenTest : public GameTest {
 protected:
  void SetUp() override { Deal(kName, 9); }
};

TEST_F(EasthavenTest, DealsTwoFaceDownUnderOneFaceUp) {
  for (size_t k = 0; k < 7; ++k) {
    EXPECT_EQ(T(k)->GetNumCards(kFaceDown), 2);
    EXPECT_EQ(T(k)->mTopCard->mFace, kFaceUp);
    EXPECT_EQ(TableHarness::PlaceholderShown(T(k)), 13);
  }
  for (StackClass* f : game->Foundations()) EXPECT_EQ(TableHarness::PlaceholderShown(f), 1);
  EXPECT_EQ(T(0)->mHelpText, QStringLiteral("Tableau: Builds downward in alternating color."));
}

TEST_F(EasthavenTest, RunsKingsAndFoundations) {
  ExpectDrops(T(0), T(1),
              {{"QH", "KS", true}, {"QH", "KD", false}, {"QH", "AS", false}, {"KH", "AS", false}, {"KH QC", "", true}, {"QH", "", false}});
  ExpectDrops(T(0), F(2), {{"AD", "", true}, {"2D", "", false}, {"2S", "AS", true}, {"2S", "AC", false}, {"AS", "KS", false}, {"2S 4C", "AS", false}});
  Arrange({{T(0), QStringLiteral("[4C] [5D] 9S 8H 7C")}, {T(1), QStringLiteral("9C 7D")}});
  const auto cards = TableHarness::Cards(T(0));
  EXPECT_EQ(h.Lifted(cards[2]), 3);
  EXPECT_EQ(h.Lifted(cards[3]), 2);
  EXPECT_EQ(h.Lifted(cards[1]), 0);
  EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(T(1)->mTopCard), 1);
}

// A face-down end card turns up at a press, as no step; one left on top by a move turns
// up by itself, and undo takes back the move whole.
TEST_F(EasthavenTest, FaceDownEndCardsTurnUp) {
  Arrange({{T(0), QStringLiteral("[4C] [5D]")}, {T(1), QStringLiteral("[2C] 6S")}, {T(2), QStringLiteral("7H")}, {F(2), QStringLiteral("AD")}});
  h.Click(h.PointOnPile(T(0)));
  EXPECT_EQ(Text(T(0)), QStringLiteral("[4C] 5D"));
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_EQ(Moves(h), 0);
  h.DragCard(T(1)->mTopCard, T(2));
  EXPECT_EQ(Text(T(1)), QStringLiteral("2C"));
  h.DoubleClick(h.PointOnPile(F(2)));  // nothing there to play
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(1)), QStringLiteral("[2C] 6S"));
  EXPECT_EQ(Text(T(0)), QStringLiteral("[4C] 5D"));
}

// Aces go to the first empty foundation; the stock's last press deals three cards.
TEST_F(EasthavenTest, AutomaticPlayFillsFoundationsInOrder) {
  Arrange({{F(0), QStringLiteral("AS")}, {F(1), QStringLiteral("AC")}, {T(3), QStringLiteral("[2C] AD")}, {T(4), QStringLiteral("2S")}});
  h.DoubleClick(h.PointOnPile(T(3)));
  EXPECT_EQ(Text(F(2)), QStringLiteral("AD"));
  EXPECT_EQ(Text(T(3)), QStringLiteral("2C"));
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), QStringLiteral("AS 2S"));
  EXPECT_EQ(Text(F(1)), QStringLiteral("AC 2C"));
  EXPECT_EQ(UndoEntries(h), 2u);
}

}  // namespace
