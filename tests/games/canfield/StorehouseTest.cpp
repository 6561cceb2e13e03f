#include <gtest/gtest.h>

#include "games/canfield/StorehouseClass.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

const QString kStockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. %1 of 2 redeals left.");

// Deal 1: the 2s of spades, hearts, clubs and diamonds on the foundations; tableau 4S | AH |
// KH | 9D; reserve 12 down under JD; stock 31 with KD on top, then 7C, JC.
class StorehouseTest : public GameTest<StorehouseClass> {
 protected:
  StorehouseTest() : GameTest("Storehouse") {}
  void SetUp() override { Deal(1); }
  QString StockHelpShown() { return HelpShown(game->Stock()); }
};

TEST_F(StorehouseTest, DealsTheTwosReserveTableauAndStock) {
  EXPECT_EQ(Text(F(0)) + Text(F(1)) + Text(F(2)) + Text(F(3)), "2S2H2C2D");
  EXPECT_EQ(Text(T(0)) + "|" + Text(T(1)) + "|" + Text(T(2)) + "|" + Text(T(3)), "4S|AH|KH|9D");
  EXPECT_EQ(Reserve()->GetNumCards(kFaceDown), 12);
  EXPECT_EQ(TableHarness::CardName(Reserve()->mTopCard), "JD");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 31);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KD]");
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "31");
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(StockHelpShown(), kStockHelp.arg(2));
  EXPECT_EQ(TableHarness::PlaceholderShown(F(3)), 2);
  EXPECT_EQ(TableHarness::PlaceholderShown(Reserve()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
  // The reserve comes before the stock and the waste pile in the stack IDs.
  EXPECT_EQ(T(3)->mStackID, 7);
  EXPECT_EQ(Reserve()->mStackID, 8);
  EXPECT_EQ(game->Stock()->mStackID, 9);
  EXPECT_EQ(game->Waste()->mStackID, 10);
  const QString dealt = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_F(StorehouseTest, TableauBuildsDownInSuitTurningTheCorner) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"9S", "8S", true}, {"AH", "KH", true}, {"9S", "8C", false}, {"9S", "7S", false}, {"8S", "9S", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    Deal(1);
    Lay({{T(0), c.top}, {T(1), c.moving}, {T(2), "5H"}, {T(3), "5D"}, {Reserve(), "[3C] 4C"}});
    CardClass* moving = T(1)->mTopCard;
    h.DragCard(moving, T(0));
    EXPECT_EQ(T(0)->mTopCard == moving, c.taken);
    EXPECT_EQ(game->mMoves->GetMoves(), c.taken ? 1 : 0);
    EXPECT_EQ(game->mUndo.size(), c.taken ? 1u : 0u);
    EXPECT_TRUE(h.Dialogs().empty());
  }
}

// A pile moves by its end card or whole by its bottom card; the emptied pile takes the
// reserve's top card in the same move, and the next reserve card turns up.
TEST_F(StorehouseTest, AWholePileMovesAndTheReserveRefillsItsPlace) {
  Lay({{T(0), "8D 7D 6D"}, {T(1), "9D"}, {T(2), "5H"}, {T(3), "5C"}, {Reserve(), "[3C] [KS] 4C"}});
  EXPECT_EQ(Lifted(T(0)->mBottomCard->mNextCard), nullptr);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You must move the entire column or just the end card."});
  EXPECT_EQ(game->mUndo.size(), 0u);
  EXPECT_EQ(Lifted(T(0)->mTopCard), T(0)->mTopCard);
  const QString before = h.TableText();
  h.DragCard(T(0)->mBottomCard, T(1));
  EXPECT_EQ(Text(T(1)), "9D 8D 7D 6D");
  EXPECT_EQ(Text(T(0)), "4C");
  EXPECT_EQ(Text(Reserve()), "[3C] KS");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mUndo.size(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
}

// While the reserve lasts it fills every space itself; once it is gone only the waste
// pile's top card may fill one.
TEST_F(StorehouseTest, EmptyPilesTakeOnlyTheWasteCardOnceTheReserveIsGone) {
  struct Case {
    const char* reserve;
    const char* from;  // "waste", "tableau" or "reserve"
    bool taken;
  } cases[] = {{"[3C] 4C", "reserve", false}, {"[3C] 4C", "waste", false}, {"", "tableau", false},
               {"", "waste", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " with reserve [" + c.reserve + "]");
    Deal(1);
    Lay({{T(0), ""}, {T(1), "9H"}, {T(2), "5H"}, {T(3), "5C"}, {Reserve(), c.reserve}, {game->Waste(), "QS"}});
    const std::string source = c.from;
    StackClass* from = source == "waste" ? game->Waste() : source == "reserve" ? Reserve() : T(1);
    CardClass* moving = from->mTopCard;
    h.NewMessages();
    h.DragCard(moving, T(0));
    EXPECT_EQ(T(0)->mTopCard == moving, c.taken);
    EXPECT_EQ(h.NewMessages(), c.taken ? QStringList{}
                              : QStringList{"Empty tableau spaces can be filled only from the waste pile."});
    EXPECT_EQ(game->mUndo.size(), c.taken ? 1u : 0u);
    EXPECT_EQ(game->mScore->GetScore(), -52);
  }
}

TEST_F(StorehouseTest, FoundationsBuildUpInSuitFromTheTwoToTheAce) {
  struct Case {
    const char* foundation;  // spades
    const char* moving;
    bool taken;
  } cases[] = {{"2S", "3S", true},
               {"2S", "3H", false},
               {"2S", "4S", false},
               {"2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AS", true},
               {"2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS", "AS", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation + "]");
    Deal(1);
    Lay({{F(0), c.foundation}, {F(1), "2H"}, {F(2), "2C"}, {F(3), "2D"}, {T(0), c.moving}, {T(1), "9H"},
         {T(2), "5H"}, {T(3), "5C"}, {Reserve(), "[3C] 4C"}});
    CardClass* moving = T(0)->mTopCard;
    h.DragCard(moving, F(0));
    EXPECT_EQ(F(0)->mTopCard == moving, c.taken);
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -52 + 4 : -52);
    if (c.taken) {
      EXPECT_EQ(Text(T(0)), "4C");  // refilled from the reserve
    }
  }
  // Two cards are refused without a word even when the lower would fit.
  Deal(1);
  Lay({{F(0), "2S"}, {F(1), "2H"}, {F(2), "2C"}, {F(3), "2D"}, {T(0), "3S KD"}, {Reserve(), "4C"}});
  h.DragCard(T(0)->mBottomCard, F(0));
  EXPECT_EQ(Text(T(0)), "3S KD");
  EXPECT_TRUE(h.Dialogs().empty());
}

// One card a press; the empty stock takes the waste pile back twice, each an undo step but
// no move, the last one taking the stock's picture away.
TEST_F(StorehouseTest, StockDealsOneCardAndIsRedealtTwice) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "KD");
  EXPECT_EQ(h.Window().mStockText, "30");
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mUndo.size(), 1u);

  for (int redeal = 1; redeal <= 2; ++redeal) {
    SCOPED_TRACE(redeal);
    PressStockUntilEmpty();
    EXPECT_EQ(h.Window().mStockText, "0");
    const int moves = game->mMoves->GetMoves();
    CardClass* firstDealt = game->Waste()->mBottomCard;
    h.Click(h.PointOnPile(game->Stock()));
    EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 31);
    EXPECT_EQ(game->Stock()->mTopCard, firstDealt);
    EXPECT_TRUE(game->Waste()->IsEmpty());
    EXPECT_EQ(game->mExtraData, redeal);
    EXPECT_EQ(game->mMoves->GetMoves(), moves);
    EXPECT_EQ(h.Window().mStockText, "31");
    EXPECT_EQ(StockHelpShown(), kStockHelp.arg(2 - redeal));
    EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), redeal == 2 ? 18 : 17);
  }
  // Out again: only the empty stock's corner point reaches it, and it says no.
  PressStockUntilEmpty();
  const QString dealtOut = h.TableText();
  const size_t undo = game->mUndo.size();
  const QPoint corner(game->Stock()->mPosX, game->Stock()->mPosY);
  h.Click(corner + QPoint(20, 20));
  EXPECT_TRUE(h.Dialogs().empty());
  h.Click(corner);
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt twice."});
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(game->mUndo.size(), undo);

  // Undo back over the second redeal gives its picture back.
  for (int k = 0; k < 32; ++k) h.Table().GameUndo();
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(game->Stock()->GetNumCards(kAllFaces), 0);

  // With nothing on the waste pile the empty stock does nothing.
  TableHarness::Arrange({{T(0), "4S"}}, Reserve());
  const size_t entries = game->mUndo.size();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(game->mUndo.size(), entries);
  EXPECT_EQ(game->mExtraData, 1);
}

TEST_F(StorehouseTest, DoubleClickAndAutomaticPlay) {
  Lay({{F(0), "2S"}, {F(1), "2H"}, {F(2), "2C"}, {F(3), "2D"}, {T(0), "3S"}, {T(1), "9H"}, {T(2), "KH 4S"},
       {T(3), "8C"}, {Reserve(), "[7C] 3H"}, {game->Waste(), "5S"}});
  // A double click sends the top card of the pile clicked, wherever it is clicked.
  h.DoubleClick(h.PointOnCard(T(2)->mBottomCard));
  EXPECT_EQ(Text(T(2)), "KH 4S");
  EXPECT_EQ(game->mUndo.size(), 0u);
  h.DoubleClick(h.PointOnPile(T(0)));
  EXPECT_EQ(Text(F(0)), "2S 3S");
  EXPECT_EQ(Text(T(0)), "3H");  // the reserve filled the space
  EXPECT_EQ(Text(Reserve()), "7C");
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_EQ(game->mScore->GetScore(), -52 + 4);

  // Automatic play: 3H (tableau1), then 4S (tableau3), then 5S (waste), each counted and
  // scored, in one undo step.
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "2S 3S 4S 5S");
  EXPECT_EQ(Text(F(1)), "2H 3H");
  EXPECT_EQ(Text(T(0)), "7C");
  EXPECT_TRUE(Reserve()->IsEmpty());
  EXPECT_EQ(game->mMoves->GetMoves(), 4);
  EXPECT_EQ(game->mScore->GetScore(), -52 + 4 * 4);
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);

  // Nothing to play: no undo step, but the clock starts.
  Lay({{T(0), "9H"}, {Reserve(), "KD"}});
  game->mStarted = false;
  const size_t undo = game->mUndo.size();
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mUndo.size(), undo);
  EXPECT_TRUE(game->mStarted);
}

TEST_F(StorehouseTest, ASavedGameKeepsItsRedealsAndStock) {
  for (int redeal = 0; redeal < 2; ++redeal) {
    PressStockUntilEmpty();
    h.Click(h.PointOnPile(game->Stock()));
  }
  h.Click(h.PointOnPile(game->Stock()));
  h.Click(h.PointOnPile(game->Stock()));
  SaveAndRestore();
  EXPECT_EQ(game->mExtraData, 2);
  EXPECT_EQ(StockHelpShown(), kStockHelp.arg(0));
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(h.Window().mStockText, "29");
}

TEST_F(StorehouseTest, TheLastCardToAFoundationWinsOnce) {
  Lay({{F(0), "2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"},
       {F(1), "2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AH"},
       {F(2), "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC"},
       {F(3), "2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD"},
       {T(0), "AS"}});
  ASSERT_TRUE(game->Stock()->IsEmpty());
  h.DragCard(T(0)->mTopCard, F(0));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Storehouse!"});
  EXPECT_EQ(Stats(), 1);
  h.Table().GameAutoPlay();
  h.DoubleClick(h.PointOnPile(F(0)));
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
