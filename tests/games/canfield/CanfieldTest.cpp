#include <gtest/gtest.h>

#include "games/canfield/Canfield.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

const QString kName = QStringLiteral("Canfield");

// Deal 1: foundation1 9D (base rank 9); tableau JD | 4S | AH | KH; reserve 12 down under
// 2C; stock 34 with KD on top, then 7C, JC, 6H, 5C, JS.
class CanfieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.NewGame(kName, 1));
    game = h.Game<CanfieldClass>();
    ASSERT_NE(game, nullptr);
  }
  QString Text(const StackClass* pile) const { return TableHarness::PileText(pile); }
  void Put(StackClass* pile, const char* names) { Arrange(h, pile, QString::fromLatin1(names)); }
  // Tableau piles emptied onto the stock, then given these cards (null leaves a pile empty).
  void SetTableau(std::initializer_list<const char*> piles) {
    Clear({game->tableau1, game->tableau2, game->tableau3, game->tableau4}, game->stock);
    StackClass* tableau[] = {game->tableau1, game->tableau2, game->tableau3, game->tableau4};
    int i = 0;
    for (const char* names : piles) {
      if (names) Put(tableau[i], names);
      ++i;
    }
  }
  void EmptyReserve() { Clear({game->reserve}, game->stock); }

  TableHarness h;
  CanfieldClass* game = nullptr;
};

TEST_F(CanfieldTest, DealsReserveTableauBaseCardAndStock) {
  EXPECT_EQ(Text(game->foundation1), "9D");
  for (StackClass* pile : {game->tableau1, game->tableau2, game->tableau3, game->tableau4})
    EXPECT_EQ(pile->GetNumCards(kFaceUp), 1);
  EXPECT_EQ(game->reserve->GetNumCards(kFaceDown), 12);
  EXPECT_EQ(TableHarness::CardName(game->reserve->mTopCard), "2C");
  EXPECT_EQ(game->stock->GetNumCards(kFaceDown), 34);
  EXPECT_TRUE(game->wastepile->IsEmpty());
  EXPECT_TRUE(game->fan->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "34");
  // Every foundation shows the base rank; the piles keep their creation order as IDs.
  for (StackClass* f : {game->foundation1, game->foundation2, game->foundation3, game->foundation4})
    EXPECT_EQ(PlaceholderShown(f), 9);
  const StackClass* order[] = {game->foundation1, game->foundation2, game->foundation3, game->foundation4,
                               game->tableau1,    game->tableau2,    game->tableau3,    game->tableau4,
                               game->reserve,     game->stock,       game->wastepile,   game->fan};
  for (int id = 0; id < 12; ++id) EXPECT_EQ(order[id]->mStackID, id);
  const QString dealt = h.TableText();
  h.NewGame(kName, 1);
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_F(CanfieldTest, StockDealsThreeToTheFanAndRedealsWithoutLimit) {
  h.Click(h.PointOnPile(game->stock));
  EXPECT_EQ(Text(game->fan), "KD 7C JC");
  EXPECT_EQ(h.Window().mStockText, "31");
  h.Click(h.PointOnPile(game->stock));
  EXPECT_EQ(Text(game->wastepile), "KD 7C JC");  // the earlier fan lies squared beneath
  EXPECT_EQ(Text(game->fan), "6H 5C JS");
  EXPECT_EQ(game->mMoves->GetMoves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);

  // Two cards left: both are dealt.
  while (game->stock->GetNumCards(kAllFaces) > 2) PutOn(game->wastepile, game->stock->mTopCard);
  CardClass* firstDealt = game->wastepile->mBottomCard;
  h.Click(h.PointOnPile(game->stock));
  EXPECT_EQ(Count(game->fan), 2);
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(PlaceholderShown(game->stock), 17);

  // The empty stock turns the whole waste over, fan included; the first card dealt in the
  // last pass comes first again. No move is counted; undo brings the waste back.
  const QString beforeRedeal = h.TableText();
  h.Click(h.PointOnPile(game->stock));
  EXPECT_EQ(Count(game->stock), 34);
  EXPECT_EQ(game->stock->GetNumCards(kFaceDown), 34);
  EXPECT_TRUE(game->wastepile->IsEmpty());
  EXPECT_TRUE(game->fan->IsEmpty());
  EXPECT_EQ(game->stock->mTopCard, firstDealt);
  EXPECT_EQ(h.Window().mStockText, "34");
  EXPECT_EQ(game->mMoves->GetMoves(), 3);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), beforeRedeal);

  // Only the fan left: nothing to turn over, and no undo step.
  Clear({game->wastepile}, game->reserve);
  const size_t undo = game->mUndo.size();
  h.Click(h.PointOnPile(game->stock));
  EXPECT_EQ(Count(game->fan), 2);
  EXPECT_EQ(game->mUndo.size(), undo);
}

TEST_F(CanfieldTest, OnlyTheFansTopCardThenTheWastesTopCanBeTaken) {
  SetTableau({"10H", nullptr, nullptr, nullptr});
  EmptyReserve();
  Put(game->wastepile, "5D");
  Put(game->fan, "9S 9C 7D");
  auto lifted = [&](const CardClass* card) {
    const QPoint at = h.PointOnCard(card);
    h.Press(at);
    h.Drag(at + QPoint(2, 2));
    const CardClass* bottom = h.Table().mDragStack ? h.Table().mDragStack->mBottomCard : nullptr;
    h.Release(at + QPoint(2, 2));
    return bottom;
  };
  EXPECT_EQ(lifted(game->fan->mBottomCard), nullptr);
  EXPECT_EQ(lifted(game->fan->mTopCard), game->fan->mTopCard);
  h.DragCard(game->fan->mTopCard, game->tableau2);  // 7D on an empty pile, reserve empty
  EXPECT_EQ(Text(game->tableau2), "7D");
  h.DragCard(game->fan->mTopCard, game->tableau1);  // 9C on 10H
  h.DragCard(game->fan->mTopCard, game->foundation2);  // 9S starts a foundation
  EXPECT_TRUE(game->fan->IsEmpty());
  EXPECT_EQ(lifted(game->wastepile->mTopCard), game->wastepile->mTopCard);
  EXPECT_EQ(Text(game->tableau1), "10H 9C");
  EXPECT_EQ(Text(game->foundation2), "9S");
}

TEST_F(CanfieldTest, TableauBuildsDownInAlternatingColourTurningTheCorner) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"9S", "8H", true}, {"AC", "KD", true}, {"9S", "8C", false}, {"9S", "7H", false},
               {"KD", "AC", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    h.Game()->mStarted = false;
    h.NewGame(kName, 1);
    game = h.Game<CanfieldClass>();
    SetTableau({c.top, c.moving, "5S", "5H"});
    CardClass* moving = game->tableau2->mTopCard;
    h.DragCard(moving, game->tableau1);
    EXPECT_EQ(game->tableau1->mTopCard == moving, c.taken);
    EXPECT_EQ(game->mMoves->GetMoves(), c.taken ? 1 : 0);
    EXPECT_TRUE(h.Dialogs().empty());
  }
}

TEST_F(CanfieldTest, FoundationsBuildUpInSuitFromTheBaseRank) {
  struct Case {
    const char* foundation2;  // before the drop
    const char* moving;
    bool taken;
  } cases[] = {{"", "9S", true},          {"", "8S", false},  {"9C 10C JC QC KC", "AC", true},
               {"9C 10C JC QC KC", "AH", false}, {"9C", "JC", false}, {"9C", "10C", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation2 + "]");
    h.Game()->mStarted = false;
    h.NewGame(kName, 1);
    game = h.Game<CanfieldClass>();
    SetTableau({c.moving, "5S", "5H", "5D"});
    Put(game->foundation2, c.foundation2);
    CardClass* moving = game->tableau1->mTopCard;
    h.DragCard(moving, game->foundation2);
    EXPECT_EQ(game->foundation2->mTopCard == moving, c.taken);
    EXPECT_EQ(game->mScore->GetScore(), c.taken ? -47 : -52);
  }
  // More than one card is refused without a word, even when the lowest would fit.
  h.Game()->mStarted = false;
  h.NewGame(kName, 1);
  game = h.Game<CanfieldClass>();
  SetTableau({"10D 9S", "5S", "5H", "5D"});
  h.DragCard(game->tableau1->mBottomCard, game->foundation1);
  EXPECT_EQ(Text(game->tableau1), "10D 9S");
  EXPECT_TRUE(h.Dialogs().empty());
}

TEST_F(CanfieldTest, PressesAndDropsThatAreRefusedWithAMessage) {
  SetTableau({"QD JS 10H", "4C", nullptr, "8D"});
  h.Press(h.PointOnCard(game->tableau1->mBottomCard->mNextCard));
  h.Release(h.PointOnCard(game->tableau1->mBottomCard->mNextCard));
  EXPECT_EQ(h.DialogMessages(), QStringList{"You must move the entire column or just the end card."});

  // While the reserve lasts an empty pile takes nothing from the player, not even the waste.
  h.Click(h.PointOnPile(game->stock));
  h.DragCard(game->fan->mTopCard, game->tableau3);
  EXPECT_TRUE(game->tableau3->IsEmpty());
  EXPECT_EQ(h.DialogMessages().value(1), "Empty tableau spaces can be filled only from the waste pile.");
  // Once it is empty, a tableau card is still refused there; the waste card is taken.
  EmptyReserve();
  h.DragCard(game->tableau2->mTopCard, game->tableau3);
  EXPECT_EQ(h.DialogMessages().size(), 3);
  EXPECT_EQ(Text(game->tableau2), "4C");
  CardClass* wasteTop = game->fan->mTopCard;
  h.DragCard(wasteTop, game->tableau3);
  EXPECT_EQ(game->tableau3->mTopCard, wasteTop);
  EXPECT_EQ(game->mUndo.size(), 2u);
}

TEST_F(CanfieldTest, AnEmptiedTableauPileIsRefilledFromTheReserveInTheSameMove) {
  SetTableau({"9S", "8H", "5S", "5H"});
  const QString before = h.TableText();
  h.DragCard(game->tableau2->mTopCard, game->tableau1);
  EXPECT_EQ(Text(game->tableau2), "2C");
  EXPECT_EQ(game->reserve->GetNumCards(kAllFaces), 12);
  EXPECT_EQ(game->reserve->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

TEST_F(CanfieldTest, DoubleClickAndAutomaticPlay) {
  SetTableau({"10D", "9S", "4C", "JD"});
  Put(game->foundation2, "9C");
  // A base-rank card goes to the first empty foundation after the first.
  h.DoubleClick(h.PointOnPile(game->tableau2));
  EXPECT_EQ(Text(game->foundation3), "9S");
  EXPECT_EQ(game->mUndo.size(), 1u);
  // A card that fits nowhere leaves no undo step.
  h.DoubleClick(h.PointOnPile(game->tableau3));
  EXPECT_EQ(Text(game->tableau3), "4C");
  EXPECT_EQ(game->mUndo.size(), 1u);

  // Automatic play: 10D, then JD, each counted and scored, in one undo step.
  const QString before = h.TableText();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->foundation1), "9D 10D JD");
  EXPECT_EQ(game->mMoves->GetMoves(), 3);
  EXPECT_EQ(game->mScore->GetScore(), -52 + 3 * 5);
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EmptyReserve();
  SetTableau({"4C", "5S", nullptr, nullptr});
  const size_t undo = game->mUndo.size();
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mUndo.size(), undo);
}

TEST_F(CanfieldTest, ASavedGameComesBackWithItsBaseRankAndStock) {
  h.Prefs().SetShowGameLoadedMessage(false);
  h.Click(h.PointOnPile(game->stock));
  h.Click(h.PointOnPile(game->stock));
  const QString position = h.TableText();
  const int moves = game->mMoves->GetMoves();
  h.Table().SaveGame();
  h.Game()->mStarted = false;
  ASSERT_TRUE(h.NewGame(kName, 7));
  game = h.Game<CanfieldClass>();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mMoves->GetMoves(), moves);
  EXPECT_EQ(h.Window().mStockText, "28");
  for (StackClass* f : {game->foundation2, game->foundation3, game->foundation4}) EXPECT_EQ(PlaceholderShown(f), 9);
  // Undo after the load shows the base rank again too.
  h.Table().GameUndo();
  EXPECT_EQ(PlaceholderShown(game->foundation4), 9);
  EXPECT_EQ(h.Window().mStockText, "31");
}

TEST_F(CanfieldTest, TheLastCardToAFoundationWinsOnce) {
  Put(game->foundation1, "10D JD QD KD AD 2D 3D 4D 5D 6D 7D 8D");
  Put(game->foundation2, "9C 10C JC QC KC AC 2C 3C 4C 5C 6C 7C 8C");
  Put(game->foundation3, "9H 10H JH QH KH AH 2H 3H 4H 5H 6H 7H 8H");
  Put(game->foundation4, "9S 10S JS QS KS AS 2S 3S 4S 5S 6S 7S");
  Put(game->tableau1, "8S");
  ASSERT_TRUE(game->stock->IsEmpty());
  h.DragCard(game->tableau1->mTopCard, game->foundation4);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Canfield!"});
  EXPECT_EQ(h.Database().GetStats(kName).mWins, 1);
  h.Table().GameAutoPlay();
  h.DoubleClick(h.PointOnPile(game->foundation4));
  EXPECT_EQ(h.Database().GetStats(kName).mWins, 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
