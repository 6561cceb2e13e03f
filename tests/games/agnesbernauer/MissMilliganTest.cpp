// Miss Milligan through the table: the stock dealt to every column, runs, Kings into
// empty columns, the reserve once the stock is empty, playing home, undo, saving and
// the win.
#include <gtest/gtest.h>

#include "tests/games/agnesbernauer/AgnesTestSupport.h"

using namespace agnes_test;

namespace {

const QString kName = QStringLiteral("Miss Milligan");

class MissMilliganTest : public GameTest {
 protected:
  void SetUp() override { Deal(kName, 3); }
  StackClass* Reserve() const { return game->Reserves().front(); }
};

TEST_F(MissMilliganTest, DealsOneCardToEachColumn) {
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(T(k)->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 96);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("96"));
  EXPECT_TRUE(Reserve()->IsEmpty());
  EXPECT_EQ(game->Stock()->mStackID, 16);
  EXPECT_EQ(Reserve()->mStackID, 17);
  EXPECT_EQ(TableHarness::PlaceholderShown(Reserve()), 16);
  EXPECT_EQ(Reserve()->mHelpText, QStringLiteral("Reserve: Holds cards after stock is empty."));
}

// Twelve presses deal the stock onto every column, empty ones too, one move each.
TEST_F(MissMilliganTest, TheStockDealsToEveryColumn) {
  Arrange({{T(0), QStringLiteral("5H")}});
  ASSERT_EQ(Count(game->Stock()), 103);
  Deal(kName, 3);
  const QString dealt = h.TableText();
  for (int press = 1; press <= 12; ++press) {
    ClickStock();
    EXPECT_EQ(h.Window().mStockText, QString::number(96 - 8 * press));
  }
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(T(k)->GetNumCards(kFaceUp), 13);
  EXPECT_EQ(Moves(h), 12);
  ClickStock();
  EXPECT_EQ(UndoEntries(h), 12u);
  for (int press = 0; press < 12; ++press) h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_F(MissMilliganTest, RunsMoveWholeAndOnlyKingsFillSpaces) {
  ExpectDrops(T(0), T(1), {{"7H 6S", "8D", false}, {"7H 6S", "8C", true}, {"7H", "8H", false}, {"KH QC", "", true}, {"QH", "", false}});
  ExpectDrops(T(0), F(5), {{"AC", "", true}, {"2C", "AC", true}, {"2C 3H", "", false}});
  Arrange({{T(0), QStringLiteral("9S 7H 6C")}, {T(1), QStringLiteral("9H 8S 7D")}});
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(TableHarness::Cards(T(0))[1]), 2);
  EXPECT_EQ(h.Lifted(T(1)->mBottomCard), 3);
}

// The reserve takes nothing while the stock lasts; then one lift from a column while it
// is empty. Any of its cards lifts with those on it; dropped back whole, it is refused.
TEST_F(MissMilliganTest, TheReserveOpensOnceTheStockIsEmpty) {
  ExpectDrops(T(0), Reserve(), {{"7H", "", false}});
  ArrangeHome({{T(0), QStringLiteral("KS QH")}, {T(1), QStringLiteral("KH")}, {T(2), QStringLiteral("KC QD")}, {T(3), QStringLiteral("KD")}});
  ASSERT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(T(0)->mBottomCard, Reserve());
  EXPECT_EQ(Text(Reserve()), QStringLiteral("KS QH"));
  EXPECT_EQ(Moves(h), 1);
  h.DragCard(T(1)->mBottomCard, Reserve());
  EXPECT_EQ(Text(T(1)), QStringLiteral("KH"));
  EXPECT_EQ(h.Lifted(Reserve()->mTopCard), 1);
  EXPECT_EQ(h.Lifted(Reserve()->mBottomCard), 2);
  const QPoint bottom = h.PointOnCard(Reserve()->mBottomCard);
  h.DragTo(bottom, bottom + QPoint(3, 8));
  EXPECT_EQ(Count(Reserve()), 2);
  EXPECT_EQ(Moves(h), 1);
  // Back to the empty column, whole.
  h.DragCard(Reserve()->mBottomCard, T(0));
  EXPECT_EQ(Text(T(0)), QStringLiteral("KS QH"));
  EXPECT_TRUE(Reserve()->IsEmpty());
  SaveAndRestore();
  h.Table().GameUndo();
  EXPECT_EQ(Text(Reserve()), QStringLiteral("KS QH"));
}

TEST_F(MissMilliganTest, DoubleClicksAutomaticPlayAndTheWin) {
  ArrangeHome({{T(0), QStringLiteral("KS")}, {T(4), QStringLiteral("QS KH")}, {Reserve(), QStringLiteral("KS")}, {T(7), QStringLiteral("KH")}});
  const int score = Score(h);
  h.DoubleClick(h.PointOnCard(T(4)->mBottomCard));
  EXPECT_EQ(Count(F(1)), 13);
  h.DoubleClick(h.PointOnPile(T(4)));
  EXPECT_EQ(Count(F(0)), 12);  // the spades Queen goes to the first foundation that fits
  EXPECT_EQ(UndoEntries(h), 2u);
  EXPECT_FALSE(h.Game()->mWon);
  h.Table().GameAutoPlay();
  EXPECT_TRUE(h.Game()->mWon);
  EXPECT_EQ(Score(h), score + 5 * 5);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("You won Miss Milligan!")});
}

}  // namespace
