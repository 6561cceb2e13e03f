// Carlton and Giant through the table: their deals, runs in alternating colour, empty
// columns open to anything, eight foundations, and Giant's foundation cards coming back
// once the stock is empty.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kCarlton = QStringLiteral("Carlton");
const QString kGiant = QStringLiteral("Giant");

class CarltonTest : public GameTest {
 protected:
  void SetUp() override { Deal(kCarlton, 41); }
};

class GiantTest : public GameTest {
 protected:
  void SetUp() override { Deal(kGiant, 41); }
};

TEST_F(CarltonTest, DealsAStaircaseOfFaceUpCards) {
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(T(k)->GetNumCards(kFaceUp), static_cast<int>(k + 1));
  for (StackClass* f : game->Foundations()) EXPECT_TRUE(f->IsEmpty());
  EXPECT_EQ(game->Stock()->mStackID, 16);
  EXPECT_EQ(TableHarness::PlaceholderShown(T(3)), 0);
  // The same shuffle as Giant's: the third card drawn tops Carlton's second column and
  // is Giant's third column.
  CardClass* third = T(1)->mTopCard;
  const int rank = third->mRank, suit = third->mSuit;
  Deal(kGiant, 41);
  EXPECT_EQ(T(2)->mTopCard->mRank, rank);
  EXPECT_EQ(T(2)->mTopCard->mSuit, suit);
}

TEST_F(CarltonTest, RunsAnyCardIntoSpacesAndFoundations) {
  ExpectDrops(T(0), T(1),
              {{"QS JH", "KS", false}, {"QH JS", "KC", true}, {"KD", "AS", false}, {"7H", "8H", false}, {"5D", "", true}, {"QH JS", "", true}});
  ExpectDrops(T(0), F(6), {{"AH", "", true}, {"2H", "", false}, {"2H", "AH", true}, {"AH", "KH", false}, {"2H 3S", "AH", false}});
  Arrange({{T(0), QStringLiteral("9S 8H 7D")}, {T(1), QStringLiteral("9S 8H 7C")}});
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(T(0)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 3);
}

// With two foundations of a suit, automatic play and double clicks use the left one;
// a double click on a covered card plays the column's top card.
TEST_F(CarltonTest, DoubleClicksAndAutomaticPlay) {
  Arrange({{F(1), QStringLiteral("AH")}, {F(5), QStringLiteral("AH")}, {T(1), QStringLiteral("9C 2H")}, {T(4), QStringLiteral("AS")}, {T(6), QStringLiteral("2H")}});
  const int score = Score(h);
  h.DoubleClick(h.PointOnCard(T(1)->mBottomCard));
  EXPECT_EQ(Text(F(1)), QStringLiteral("AH 2H"));
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), QStringLiteral("AS"));
  EXPECT_EQ(Text(F(5)), QStringLiteral("AH 2H"));
  EXPECT_EQ(Score(h), score + 15);
  EXPECT_EQ(UndoEntries(h), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(4)), QStringLiteral("AS"));
}

TEST_F(GiantTest, DealsOneCardToEachColumn) {
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(Text(T(k)).count(QLatin1Char(' ')), 0);
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(T(k)->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("96"));
}

// Foundation cards stay while the stock lasts; then a foundation's top card may come
// back to a column, giving back its 4 points, but never onto a foundation.
TEST_F(GiantTest, FoundationCardsComeBackOnceTheStockIsEmpty) {
  Arrange({{F(0), QStringLiteral("AS 2S 3S")}, {T(0), QStringLiteral("4H")}, {T(1), QStringLiteral("5C")}});
  EXPECT_EQ(h.Lifted(F(0)->mTopCard), 0);

  // Every card home but a King of spades and one of hearts: the right spades foundation
  // ends at the Queen.
  ArrangeHome({{T(0), QStringLiteral("KS")}, {T(1), QStringLiteral("KH")}});
  ASSERT_TRUE(game->Stock()->IsEmpty());
  ASSERT_EQ(Count(F(4)), 12);
  EXPECT_EQ(h.Lifted(TableHarness::Cards(F(4))[3]), 1);  // the top card, wherever pressed
  const int score = Score(h);
  const int moves = Moves(h);
  h.DragCard(F(4)->mTopCard, T(0));  // a black Queen on a black King
  const QPoint home = h.PointOnPile(F(4));
  h.DragTo(home, home + QPoint(4, 4));  // back on its own foundation
  EXPECT_EQ(Count(F(4)), 12);
  EXPECT_EQ(Moves(h), moves);
  EXPECT_EQ(UndoEntries(h), 0u);
  h.DragCard(F(4)->mTopCard, T(1));
  EXPECT_EQ(Text(T(1)), QStringLiteral("KH QS"));
  EXPECT_EQ(Score(h), score - 4);
  EXPECT_EQ(Moves(h), moves + 1);
  // Undo gives it back with its score; a double click sends it home again.
  h.Table().GameUndo();
  EXPECT_EQ(Count(F(4)), 12);
  EXPECT_EQ(Score(h), score);
  h.DragCard(F(4)->mTopCard, T(1));
  h.DoubleClick(h.PointOnPile(T(1)));
  EXPECT_EQ(Count(F(4)), 12);
  EXPECT_EQ(Score(h), score);
  SaveAndRestore();
}

}  // namespace
