// The stock of Gargantua, Steps and Triangle, turned over once. (Harp's, turned over
// without end, is with Klondike Deal 1's in the stock tests.)
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/games/klondike/KlondikeTestSupport.h"

namespace {

using klondike_test::Count;

QString Names(const StackClass* pile) { return TableHarness::PileText(pile); }

struct OnceGame {
  const char* name;
  int stock;  // cards after the deal
  const char* refusal;
  // Whether a press reaches the used-up stock at its corner point: in Steps that point is
  // also the right edge of column 7, which comes first and takes the press.
  bool cornerReachesStock;
};

const OnceGame kOnce[] = {
    {"Gargantua", 59, "The stock can only be redealt once in Gargantua.", true},
    {"Steps", 76, "The stock can only be redealt once in Steps.", false},
    {"Triangle", 68, "The stock can only be redealt once.", true},
};

std::string TestName(const ::testing::TestParamInfo<OnceGame>& info) { return info.param.name; }

class RedealOnceTest : public ::testing::TestWithParam<OnceGame> {
 protected:
  void SetUp() override { Deal(); }
  void Deal() { ASSERT_TRUE(h.NewGame(QString::fromUtf8(GetParam().name), 1)); }
  void PressStock() { h.Click(h.PointOnPile(t.Stock())); }
  void DealStockOut() {
    while (!t.Stock()->IsEmpty()) PressStock();
  }
  QString StockHelp() {
    h.Move(h.PointOnPile(t.Tableau(1)));
    h.Move(QPoint(t.Stock()->mPosX, t.Stock()->mPosY));
    return h.Window().mStackText;
  }
  TableHarness h;
  klondike_test::Table t{h};
};

TEST_P(RedealOnceTest, TurnsTheWasteOverOnce) {
  const int n = GetParam().stock;
  PressStock();
  EXPECT_EQ(Count(t.Waste()), 1);
  EXPECT_EQ(t.Waste()->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(n - 1));
  EXPECT_EQ(t.Moves(), 1);
  DealStockOut();
  ASSERT_EQ(Count(t.Waste()), n);
  EXPECT_EQ(t.Moves(), n);
  EXPECT_EQ(TableHarness::PlaceholderShown(t.Stock()), 17);
  EXPECT_EQ(StockHelp(), QStringLiteral("Stock: Deals 1 card to the waste pile. 1 of 1 redeals left."));

  // The redeal: the waste pile comes back face down, to be dealt in the same order; an
  // undo step but no move.
  const QString waste = Names(t.Waste());
  const QString beforeRedeal = h.TableText();
  CardClass* firstDealt = t.Waste()->mBottomCard;
  PressStock();
  EXPECT_EQ(t.Stock()->GetNumCards(kFaceDown), n);
  EXPECT_EQ(t.Stock()->mTopCard, firstDealt);
  EXPECT_TRUE(t.Waste()->IsEmpty());
  EXPECT_EQ(t.Moves(), n);
  EXPECT_EQ(t.UndoEntries(), size_t(n + 1));
  EXPECT_EQ(h.Game()->mExtraData, 1);
  EXPECT_EQ(h.Game()->GetNumRedealsLeft(), 0);
  EXPECT_EQ(h.Window().mStockText, QString::number(n));
  EXPECT_EQ(TableHarness::PlaceholderShown(t.Stock()), 18);
  DealStockOut();
  EXPECT_EQ(Names(t.Waste()), waste);
  EXPECT_EQ(StockHelp(), QStringLiteral("Stock: Deals 1 card to the waste pile. 0 of 1 redeals left."));

  // The used-up stock shows nothing and answers only at its corner point, with the refusal.
  const QString dealtOut = h.TableText();
  h.Click(QPoint(t.Stock()->mPosX + 20, t.Stock()->mPosY + 20));
  EXPECT_TRUE(h.Dialogs().empty());
  h.Click(QPoint(t.Stock()->mPosX, t.Stock()->mPosY));
  if (GetParam().cornerReachesStock) {
    EXPECT_EQ(h.DialogMessages(), QStringList{QString::fromUtf8(GetParam().refusal)});
    EXPECT_TRUE(h.Dialogs().front().explanation.isEmpty());
  } else {
    EXPECT_TRUE(h.Dialogs().empty());
  }
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(t.UndoEntries(), size_t(2 * n + 1));
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));

  // Undoing back over the redeal makes it available again, picture and all.
  for (int k = 0; k < n + 1; ++k) h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), beforeRedeal);
  EXPECT_EQ(h.Game()->mExtraData, 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(t.Stock()), 17);
  EXPECT_EQ(StockHelp(), QStringLiteral("Stock: Deals 1 card to the waste pile. 1 of 1 redeals left."));
}

TEST_P(RedealOnceTest, EmptyStockAndWasteChangeNothing) {
  // Every card home but the hearts from the 5 up, which wait in the first column.
  klondike_test::Arrange({{t.Tableau(1), QStringLiteral("KH QH JH 10H 9H 8H 7H 6H 5H")}}, t.Foundations(),
                         t.Tableau(2));
  ASSERT_TRUE(t.Stock()->IsEmpty());
  h.Window().mStockText.clear();
  PressStock();
  EXPECT_EQ(t.UndoEntries(), 0u);
  EXPECT_EQ(t.Moves(), 0);
  EXPECT_EQ(h.Game()->mExtraData, 0);
  EXPECT_EQ(h.Window().mStockText, QStringLiteral("0"));
  EXPECT_EQ(TableHarness::PlaceholderShown(t.Stock()), 17);
}

// The redeal count travels with the game: a saved game after the redeal comes back
// with it used up, and a restart gives it back.
TEST_P(RedealOnceTest, SavedGameAndRestartKeepTheRedealCount) {
  QTemporaryDir folder;
  QString position;
  {
    TableHarness first(700, 500, folder.path());
    klondike_test::Table ft{first};
    ASSERT_TRUE(first.NewGame(QString::fromUtf8(GetParam().name), 1));
    klondike_test::Arrange({{ft.Stock(), QStringLiteral("[5C]")}, {ft.Waste(), QStringLiteral("9D KH")}},
                           ft.Foundations(), ft.Tableau(2));
    first.Click(first.PointOnPile(ft.Stock()));
    first.Click(first.PointOnPile(ft.Stock()));  // the redeal
    ASSERT_EQ(first.Game()->mExtraData, 1);
    first.Table().SaveGame();
    position = first.TableText();
  }
  TableHarness second(700, 500, folder.path());
  klondike_test::Table st{second};
  ASSERT_TRUE(second.NewGame(QString::fromUtf8(GetParam().name), 0));
  EXPECT_EQ(second.TableText(), position);
  EXPECT_EQ(second.Game()->mExtraData, 1);
  EXPECT_EQ(second.Game()->GetNumRedealsLeft(), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(st.Stock()), 18);
  EXPECT_EQ(second.Window().mStockText, QStringLiteral("3"));
  second.Table().GameRestart();
  EXPECT_EQ(second.Game()->mExtraData, 0);
  EXPECT_EQ(second.Game()->GetNumRedealsLeft(), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(st.Stock()), 17);
}

INSTANTIATE_TEST_SUITE_P(Games, RedealOnceTest, ::testing::ValuesIn(kOnce), TestName);

}  // namespace
