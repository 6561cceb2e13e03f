// Triple Line's one redeal: the empty stock takes the waste pile back once, face down,
// to deal it again in the same order; mExtraData counts it.
#include <gtest/gtest.h>

#include "tests/games/corona/CoronaTestSupport.h"

using namespace corona;

namespace {

const QString kStockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. %1 of 1 redeals left.");
const QString kRedealOnce = QStringLiteral("The stock can only be redealt once.");

class TripleLineTest : public GameTest {
 protected:
  TripleLineTest() : GameTest(kTripleLine) {}
  void SetUp() override { Deal(1); }
  // Once the redeal is used the empty stock shows no picture: only its corner is on it.
  void ClickStock() {
    const StackClass* stock = game->Stock();
    h.Click(stock->IsEmpty() ? QPoint(stock->mPosX, stock->mPosY) : h.PointOnPile(stock));
  }
  QString StockHelp() {
    h.Move(5, 499);
    h.Move(h.PointOnPile(game->Stock()));
    return h.Window().mStackText;
  }
};

TEST_F(TripleLineTest, TheWastePileGoesBackOnceInTheOrderDealt) {
  const QString first = TableHarness::CardName(game->Stock()->mTopCard);
  PressStockUntilEmpty();
  ASSERT_EQ(Count(game->Waste()), 68);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  const QString dealtOut = h.TableText();

  ClickStock();  // the redeal: no move of its own, but an undo step
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 68);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), first);
  EXPECT_EQ(h.Window().mStockText, "68");
  EXPECT_EQ(Moves(h), 68);
  EXPECT_EQ(UndoEntries(h), 69u);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(StockHelp(), kStockHelp.arg(0));
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(StockHelp(), kStockHelp.arg(1));

  ClickStock();
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  SaveAndRestore();
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);

  // Dealt through again, the empty stock only says why nothing happens.
  PressStockUntilEmpty();
  const QString again = h.TableText();
  const size_t entries = UndoEntries(h);
  ClickStock();
  EXPECT_EQ(h.DialogMessages(), QStringList{kRedealOnce});
  EXPECT_EQ(h.TableText(), again);
  EXPECT_EQ(UndoEntries(h), entries);
  EXPECT_EQ(h.Window().mStockText, "0");
}

// With the waste pile empty as well, the empty stock does nothing, before the redeal and
// after it, and says nothing.
TEST_F(TripleLineTest, AnEmptyStockAndWastePileDoNothing) {
  for (int redeals : {0, 1}) {
    SCOPED_TRACE(redeals);
    Deal(1);
    ArrangeQuiet(*game, {});
    EmptyStock(*game);
    game->mExtraData = redeals;
    ClickStock();
    EXPECT_TRUE(h.Dialogs().empty());
    EXPECT_EQ(UndoEntries(h), 0u);
    EXPECT_EQ(game->mExtraData, redeals);
  }
}

}  // namespace
