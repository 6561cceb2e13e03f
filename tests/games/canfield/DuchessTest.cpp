#include <gtest/gtest.h>

#include "games/canfield/Duchess.h"
#include "tests/games/canfield/CanfieldTestSupport.h"

using namespace canfield_test;

namespace {

const QString kFirstMove = QStringLiteral("The first card played must be from a reserve fan onto a foundation.");
const QString kFillFromReserve =
    QStringLiteral("Empty tableau spaces can be filled only from the reserve, or waste pile if the reserve is empty.");

// Deal 1: reserves 10C 8S AC | 8D 10H 4H | 7H AS 5D | QH 7D 3H; tableau 2C | JD | 4S | AH;
// stock 36 with KD on top, then 7C; no foundation card until the player plays one.
class DuchessTest : public GameTest<DuchessClass> {
 protected:
  DuchessTest() : GameTest("Duchess") {}
  void SetUp() override { Deal(1); }
  // The 3H from reserve4 starts the foundations: base rank 3.
  void PlayFirstCard() {
    h.DragCard(game->reserve4->mTopCard, game->foundation1);
    ASSERT_EQ(Text(game->foundation1), "3H");
  }
  std::array<StackClass*, 4> Foundations() const {
    return {game->foundation1, game->foundation2, game->foundation3, game->foundation4};
  }
};

TEST_F(DuchessTest, DealsFourFansFourPilesAndTheStock) {
  EXPECT_EQ(Text(game->reserve1) + "|" + Text(game->reserve2) + "|" + Text(game->reserve3) + "|" +
                Text(game->reserve4),
            "10C 8S AC|8D 10H 4H|7H AS 5D|QH 7D 3H");
  EXPECT_EQ(Text(game->tableau1) + "|" + Text(game->tableau2) + "|" + Text(game->tableau3) + "|" +
                Text(game->tableau4),
            "2C|JD|4S|AH");
  EXPECT_EQ(game->stock->GetNumCards(kFaceDown), 36);
  EXPECT_EQ(h.Window().mStockText, "36");
  for (StackClass* f : Foundations()) {
    EXPECT_TRUE(f->IsEmpty());
    EXPECT_EQ(PlaceholderShown(f), 0);
  }
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(game->reserve1->mStackID, 8);
  EXPECT_EQ(game->stock->mStackID, 12);
  EXPECT_EQ(game->wastepile->mStackID, 13);
}

TEST_F(DuchessTest, TheFirstCardMustComeFromAFanToAFoundation) {
  // Every other opening move is refused with the same message and leaves no undo step.
  h.Click(h.PointOnPile(game->stock));
  h.DoubleClick(h.PointOnPile(game->tableau4));
  h.DragCard(game->tableau4->mTopCard, game->foundation2);
  h.DragCard(game->reserve1->mTopCard, game->tableau2);  // largest overlap a tableau pile
  EXPECT_EQ(h.DialogMessages(), QStringList({kFirstMove, kFirstMove, kFirstMove, kFirstMove}));
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.Dialogs().size(), 4u);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_TRUE(game->mStarted);
  EXPECT_EQ(h.Window().mStockText, "36");
  EXPECT_TRUE(game->wastepile->IsEmpty());

  // A fan's top card dropped on any foundation starts the first one and sets the base rank.
  h.DragCard(game->reserve4->mTopCard, game->foundation3);
  EXPECT_EQ(Text(game->foundation1), "3H");
  EXPECT_TRUE(game->foundation3->IsEmpty());
  for (StackClass* f : Foundations()) EXPECT_EQ(PlaceholderShown(f), 3);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mScore->GetScore(), -47);

  // Undone, the foundations are blank again; a double click on a fan's top card starts them too.
  h.Table().GameUndo();
  EXPECT_EQ(PlaceholderShown(game->foundation2), 0);
  h.DoubleClick(h.PointOnPile(game->reserve2));
  EXPECT_EQ(Text(game->foundation1), "4H");
  EXPECT_EQ(PlaceholderShown(game->foundation4), 4);
}

TEST_F(DuchessTest, FoundationsBuildUpInSuitFromTheBaseRank) {
  struct Case {
    const char* foundation2;
    const char* moving;
    bool taken;
  } cases[] = {{"", "3S", true}, {"", "2S", false}, {"3S 4S 5S 6S 7S 8S 9S 10S JS QS KS", "AS", true},
               {"3S", "4S", true}, {"3S", "4C", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation2 + "]");
    Deal(1);
    PlayFirstCard();
    Put(game->foundation2, c.foundation2);
    Clear({game->tableau1}, game->stock);
    Put(game->tableau1, c.moving);
    CardClass* moving = game->tableau1->mTopCard;
    h.DragCard(moving, game->foundation2);
    EXPECT_EQ(game->foundation2->mTopCard == moving, c.taken);
    EXPECT_TRUE(h.Dialogs().empty());
  }
  // A base-rank card double-clicked goes to the first empty foundation after the first.
  Deal(1);
  PlayFirstCard();
  Put(game->foundation2, "3S");
  Put(game->tableau1, "3C");
  h.DoubleClick(h.PointOnPile(game->tableau1));
  EXPECT_EQ(Text(game->foundation3), "3C");
  // Automatic play: every fitting card, one undo step.
  Put(game->tableau2, "4S");
  Put(game->tableau3, "5S");
  const size_t undo = game->mUndo.size();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->foundation2), "3S 4S 5S");
  EXPECT_EQ(game->mUndo.size(), undo + 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mUndo.size(), undo + 1);
}

TEST_F(DuchessTest, TableauBuildsDownInAlternatingColourAndFillsFromTheReserves) {
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"AC", "KD", true}, {"KD", "QS", true}, {"KD", "QH", false}, {"9S", "7H", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    Deal(1);
    PlayFirstCard();
    Clear({game->tableau1, game->tableau2}, game->stock);
    Put(game->tableau1, c.top);
    Put(game->tableau2, c.moving);
    CardClass* moving = game->tableau2->mTopCard;
    h.DragCard(moving, game->tableau1);
    EXPECT_EQ(game->tableau1->mTopCard == moving, c.taken);
  }
  // The end card alone or the whole pile; a card between lifts nothing, silently.
  Deal(1);
  PlayFirstCard();
  Put(game->tableau1, "QD JS");
  EXPECT_EQ(Lifted(game->tableau1->mBottomCard->mNextCard), nullptr);
  EXPECT_EQ(Lifted(game->tableau1->mBottomCard), game->tableau1->mBottomCard);
  EXPECT_TRUE(h.Dialogs().empty());

  // An empty pile takes any fan's top card, never a tableau card, and the waste card only
  // once every fan is empty.
  Clear({game->tableau2}, game->stock);
  h.DragCard(game->tableau3->mTopCard, game->tableau2);
  h.Click(h.PointOnPile(game->stock));
  h.DragCard(game->wastepile->mTopCard, game->tableau2);
  EXPECT_EQ(h.DialogMessages(), QStringList({kFillFromReserve, kFillFromReserve}));
  CardClass* fan = game->reserve1->mTopCard;
  h.DragCard(fan, game->tableau2);
  EXPECT_EQ(game->tableau2->mTopCard, fan);
  Clear({game->tableau2, game->reserve1, game->reserve2, game->reserve3, game->reserve4}, game->stock);
  CardClass* waste = game->wastepile->mTopCard;
  h.DragCard(waste, game->tableau2);
  EXPECT_EQ(game->tableau2->mTopCard, waste);
}

TEST_F(DuchessTest, StockDealsOneCardAndIsRedealtOnce) {
  PlayFirstCard();
  h.Click(h.PointOnPile(game->stock));
  EXPECT_EQ(Text(game->wastepile), "KD");
  EXPECT_EQ(h.Window().mStockText, "35");
  while (!game->stock->IsEmpty()) PutOn(game->wastepile, game->stock->mTopCard);
  const QString beforeRedeal = h.TableText();
  const int moves = game->mMoves->GetMoves();
  h.Click(h.PointOnPile(game->stock));
  EXPECT_EQ(game->stock->GetNumCards(kFaceDown), 36);
  EXPECT_EQ(TableHarness::CardName(game->stock->mTopCard), "[KD]");
  EXPECT_EQ(game->mMoves->GetMoves(), moves);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(PlaceholderShown(game->stock), 18);
  while (!game->stock->IsEmpty()) PutOn(game->wastepile, game->stock->mTopCard);
  h.Click(QPoint(game->stock->mPosX + 20, game->stock->mPosY + 20));
  EXPECT_TRUE(h.Dialogs().empty());
  h.Click(QPoint(game->stock->mPosX, game->stock->mPosY));
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt once."});
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), beforeRedeal);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(PlaceholderShown(game->stock), 17);
}

TEST_F(DuchessTest, ASavedGameKeepsItsBaseRankAndRedeal) {
  h.Prefs().SetShowGameLoadedMessage(false);
  PlayFirstCard();
  while (!game->stock->IsEmpty()) PutOn(game->wastepile, game->stock->mTopCard);
  h.Click(h.PointOnPile(game->stock));
  const QString position = h.TableText();
  h.Table().SaveGame();
  Deal(4);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(PlaceholderShown(game->stock), 18);
  EXPECT_EQ(PlaceholderShown(game->foundation4), 3);
  EXPECT_EQ(h.Window().mStockText, "36");
}

TEST_F(DuchessTest, TheLastCardOnAFoundationWinsOnce) {
  PlayFirstCard();
  Put(game->foundation1, "4H 5H 6H 7H 8H 9H 10H JH QH KH AH 2H");
  Put(game->foundation2, "3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS 2S");
  Put(game->foundation3, "3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD 2D");
  Put(game->foundation4, "3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC");
  Put(game->tableau1, "2C");
  h.DragCard(game->tableau1->mTopCard, game->foundation4);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Duchess!"});
}

}  // namespace
