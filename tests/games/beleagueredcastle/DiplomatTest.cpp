// Diplomat's stock and waste pile: one card at a time, one redeal, the stock count and
// the redeals left in the status line, and the waste pile's card in play.
#include <gtest/gtest.h>

#include "tests/games/beleagueredcastle/CastleTestSupport.h"

using arrange::Count;

namespace {

constexpr int32_t kDeal = 4711;

class DiplomatTest : public castle::CastleTest, public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(QStringLiteral("Diplomat"), kDeal)); }
  StackClass* Stock() const { return game->Stock(); }
  StackClass* Waste() const { return game->Waste(); }
  // Moving the pointer over the stock makes the window show that pile's help. The text is read
  // afresh on each call, so it follows the number of redeals left.
  QString StockHelp() {
    h.Move(h.PointOnPile(Stock()));
    return h.Window().mStackText;
  }
};

TEST_F(DiplomatTest, TheStockDealsOneCardAtATime) {
  // The eight foundations and eight tableau piles take the numbers 0 to 15, so the stock and waste
  // pile follow with 16 and 17.
  EXPECT_EQ(Stock()->mStackID, 16);
  EXPECT_EQ(Waste()->mStackID, 17);
  // Two packs make 104 cards; 72 in the stock means 32 were dealt out.
  EXPECT_EQ(h.Window().mStockText, "72");
  EXPECT_EQ(StockHelp(), "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left.");
  EXPECT_EQ(TableHarness::PlaceholderShown(Waste()), 14);
  h.Move(h.PointOnPile(Waste()));
  EXPECT_EQ(h.Window().mStackText, "Waste: Holds cards dealt from stock.");

  const QString before = h.TableText();
  const int score = game->mScore->GetScore();
  // Kept as a pointer, taken before the click: with two packs a card's name fits two cards, so
  // only the pointer proves that this very card moved.
  CardClass* top = Stock()->mTopCard;
  h.Click(h.PointOnPile(Stock()));
  EXPECT_EQ(Waste()->mTopCard, top);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(Count(Stock()), 71);
  EXPECT_EQ(h.Window().mStockText, "71");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  // Dealing from the stock counts as a move but leaves the score alone.
  EXPECT_EQ(game->mScore->GetScore(), score);

  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(h.Window().mStockText, "72");
}

TEST_F(DiplomatTest, TheEmptyStockTurnsTheWastePileOverOnce) {
  // The unnamed cards go to the last tableau pile. The fixture's own Arrange would put them on the
  // stock, which has to be empty here.
  TableHarness::Arrange({{Waste(), "5C 9D KH"}}, game->Tableau().back());
  h.Click(h.PointOnPile(Stock()));
  // Texts read from the bottom card up, with face-down cards in brackets. The KH, top of the waste
  // pile, is now lowest and the 5C is dealt next.
  EXPECT_EQ(TableHarness::PileText(Stock()), "[KH] [9D] [5C]");
  EXPECT_TRUE(Waste()->IsEmpty());
  // A redeal can be undone but is not counted as a move.
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(StockHelp(), "Stock: Deals 1 card to the waste pile. 0 of 1 redeals left.");
  EXPECT_EQ(h.Window().mStockText, "3");

  // What lay lowest in the waste pile comes first.
  for (int k = 0; k < 3; ++k) h.Click(h.PointOnPile(Stock()));
  EXPECT_EQ(TableHarness::PileText(Waste()), "5C 9D KH");
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), static_cast<int>(PlaceholderKind::None));

  // No second redeal: a message, and nothing moves.
  const QString before = h.TableText();
  // Four entries by now: the redeal and three deals. The refused click adds none, so the four
  // undos below end just before the redeal.
  const size_t undo = game->mUndo.size();
  h.Click(h.PointOnPile(Stock()));
  EXPECT_EQ(h.DialogMessages(), QStringList{QStringLiteral("The stock can only be redealt once.")});
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->mUndo.size(), undo);

  // Undoing back to before the redeal gives it back.
  for (int k = 0; k < 4; ++k) h.Table().GameUndo();
  EXPECT_EQ(TableHarness::PileText(Waste()), "5C 9D KH");
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), static_cast<int>(PlaceholderKind::Redeal));
}

TEST_F(DiplomatTest, AnEmptyStockWithNothingToTurnOverDoesNothing) {
  // With no position named, all cards go to the last tableau pile, leaving both stock and waste
  // pile empty. The click must not use up the redeal.
  TableHarness::Arrange({}, game->Tableau().back());
  h.Click(h.PointOnPile(Stock()));
  EXPECT_TRUE(h.DialogMessages().isEmpty());
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
}

TEST_F(DiplomatTest, TheWastePilesTopCardPlays) {
  TableHarness::Arrange({{Waste(), "2D 6S 4C"}, {Pile(1), "5H"}, {Foundation(1), "AC 2C 3C"}, {Foundation(2), "AD"}},
                        game->Tableau().back());
  const int score = game->mScore->GetScore();
  h.DragCard(Waste()->mTopCard, Pile(1));
  EXPECT_EQ(TableHarness::PileText(Pile(1)), "5H 4C");
  h.DragCard(Waste()->mTopCard, Foundation(1));  // the 6 of spades is refused
  EXPECT_EQ(TableHarness::PileText(Waste()), "2D 6S");
  // The 4C goes on from the tableau to the 3C, scoring the first 3 points.
  h.DragCard(Pile(1)->mTopCard, Foundation(1));
  h.DoubleClick(h.PointOnPile(Waste()));  // the 6 of spades cannot go up
  // Only the two moves of the 4C left entries; the refused drag and the double click left none.
  EXPECT_EQ(game->mUndo.size(), 2u);
  // The 6S covered the 2D, so a new position puts the 2D on top for automatic play. The score
  // carries over: 3 points for the 4C and 3 for the 2D make the 6 expected below.
  TableHarness::Arrange({{Waste(), "2D"}, {Foundation(1), "AC 2C 3C 4C"}, {Foundation(2), "AD"}}, game->Tableau().back());
  h.Table().GameAutoPlay();
  EXPECT_EQ(TableHarness::PileText(Foundation(2)), "AD 2D");
  EXPECT_EQ(game->mScore->GetScore() - score, 2 * 3);
}

}  // namespace
