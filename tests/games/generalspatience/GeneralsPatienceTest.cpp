#include <gtest/gtest.h>

#include "tests/games/generalspatience/GeneralsPatienceTestSupport.h"

using namespace gp_test;

namespace {

const char* const kWaitMessage = "Move one of the 3 tableau cards onto a foundation space.";
const char* const kWaitWhy = "This will set the rank of all foundations. Initial deal will continue after card is moved.";

// The deal waits for the first foundation card, in General's Patience, General's Retreat
// and Terrace. Deal 7 leaves 5D, JS and QC (Terrace: 10D, 10C and 5D) on tableau piles 1
// to 3.
class FirstFoundationCardTest : public FamilyTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { Deal(QString::fromUtf8(GetParam()), 7); }
  // Whether the deal is still waiting: the stock only warns.
  bool Waiting() {
    const QString before = h.TableText();
    ClickStock();
    const QStringList said = Said();
    return said == QStringList{kWaitMessage} && h.TableText() == before;
  }
};

TEST_P(FirstFoundationCardTest, UntilThenTheStockReserveAndAutomaticPlayOnlyWarn) {
  const int stock = Count(S());
  h.Window().mStockText.clear();
  ClickStock();
  EXPECT_EQ(Said(), QStringList{kWaitMessage});
  EXPECT_EQ(h.Dialogs().back().explanation, kWaitWhy);
  EXPECT_EQ(h.Window().mStockText, "");  // not even the count is rewritten
  h.Click(h.PointOnPile(R()));
  EXPECT_TRUE(h.Table().mDragStack == nullptr);
  EXPECT_EQ(Said(), QStringList{kWaitMessage});
  h.RightClick(h.PointOnPile(R()));  // goes where a double click goes
  EXPECT_EQ(Said(), QStringList{kWaitMessage});
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Said(), QStringList{kWaitMessage});
  EXPECT_TRUE(game->mStarted);
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_EQ(Count(S()), stock);
}

// Dropped on any foundation space, a tableau card goes to the first foundation: its rank
// is every foundation's, the tableau is dealt, and none of it can be undone.
TEST_P(FirstFoundationCardTest, TheFirstFoundationCardFixesTheRankAndCompletesTheDeal) {
  const std::vector<CardClass*> stock = TableHarness::Cards(S());
  const size_t n = stock.size();
  CardClass* base = T(2)->mTopCard;
  h.DragCard(base, F(6));
  EXPECT_EQ(F(1)->mTopCard, base);
  EXPECT_TRUE(F(6)->IsEmpty());
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), base->mRank);
  // The emptied pile first, then tableau piles 4 to 9, each from the stock's top.
  EXPECT_EQ(T(2)->mTopCard, stock[n - 1]);
  for (int k = 4; k <= 9; ++k) EXPECT_EQ(T(k)->mTopCard, stock[n + 2 - static_cast<size_t>(k)]) << k;
  EXPECT_EQ(T(4)->mTopCard->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, QString::number(n - 7));
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), GetParam() == std::string("General’s Patience") ? -99 : -100);
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_FALSE(h.Window().mUndoEnabled);
  const QString dealt = h.TableText();
  h.Table().GameRestart();
  EXPECT_EQ(Said(), QStringList{"Restart this game from the beginning?"});
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_FALSE(Waiting());

  // A double click does the same.
  Deal(QString::fromUtf8(GetParam()), 7);
  base = T(3)->mTopCard;
  h.DoubleClick(h.PointOnPile(T(3)));
  EXPECT_EQ(F(1)->mTopCard, base);
  EXPECT_EQ(h.Window().mStockText, QString::number(n - 7));
  EXPECT_EQ(UndoSteps(), 0u);
}

// A tableau move made while the deal waits can be undone, restarted or saved: the game
// comes back still waiting, its foundations blank.
TEST_P(FirstFoundationCardTest, APositionFromBeforeTheFirstFoundationCardComesBackWaiting) {
  h.Prefs().SetShowGameLoadedMessage(false);
  Lay({{T(1), "8S"}, {T(2), "7D"}, {T(3), "KC"}, {T(4), ""}, {T(5), ""}, {T(6), ""}, {T(7), ""}, {T(8), ""}, {T(9), ""}});
  const QString before = h.TableText();
  CardClass* next = S()->mTopCard;
  EXPECT_TRUE(Moves(T(2), T(1)));
  EXPECT_EQ(T(9)->mTopCard, next);  // the highest-numbered space
  EXPECT_TRUE(T(2)->IsEmpty());
  EXPECT_EQ(UndoSteps(), 1u);
  const QString moved = h.TableText();

  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), 0);
  EXPECT_TRUE(Waiting());

  EXPECT_TRUE(Moves(T(2), T(1)));
  h.Table().SaveGame();
  Deal(QString::fromUtf8(GetParam()), 8);
  EXPECT_EQ(h.TableText(), moved);
  EXPECT_TRUE(Waiting());
  h.Table().GameRestart();
  EXPECT_EQ(Said(), QStringList{"Restart this game from the beginning?"});
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(Waiting());

  // Finished later, the deal fills the emptied pile and gives every later pile one more
  // card: the pile filled while waiting then holds two.
  EXPECT_TRUE(Moves(T(2), T(1)));
  const int stock = Count(S());
  h.DragCard(T(3)->mTopCard, F(2));
  EXPECT_EQ(Text(F(1)), "KC");
  EXPECT_EQ(Count(T(9)), 2);
  EXPECT_EQ(Count(T(2)), 1);
  EXPECT_EQ(Count(T(3)), 1);
  EXPECT_EQ(Count(S()), stock - 8);
}

std::string Short(const ::testing::TestParamInfo<const char*>& info) {
  static const char* const kNames[] = {"Patience", "Retreat", "Terrace"};
  return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Games, FirstFoundationCardTest,
                         ::testing::Values("General’s Patience", "General’s Retreat", "Terrace"), Short);

class GeneralsPatienceTest : public FamilyTest {
 protected:
  void SetUp() override { Deal(QStringLiteral("General’s Patience"), 7); }
  // Every stock card dealt to the waste pile as it lies, without a move.
  void DealStockOut() {
    while (!S()->IsEmpty()) {
      CardClass* card = S()->mTopCard;
      W()->AddCard(card);
      card->mFace = kFaceUp;
    }
    h.Table().Draw(true);
  }
};

TEST_F(GeneralsPatienceTest, FoundationsBuildUpInSuitFromTheBaseRank) {
  struct Case {
    const char* foundation;  // foundation2; the base card 5D lies on the first
    const char* moving;
    bool taken;
  } cases[] = {{"", "5C", true},       {"", "6D", false},      {"5H 6H", "7H", true}, {"5H 6H", "7D", false},
               {"5H 6H", "8H", false}, {"QH KH", "AH", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.foundation + "]");
    for (StackClass* from : {T(1), W(), R()}) {
      Lay({{F(1), "5D"}, {F(2), c.foundation}, {from, c.moving}});
      const int score = Score();
      EXPECT_EQ(Moves(from, F(2)), c.taken);
      EXPECT_EQ(Score(), c.taken ? score + 5 : score);
    }
  }
}

// Once through the stock, the waste pile is turned over once; after that the waste pile
// holds one card at a time.
TEST_F(GeneralsPatienceTest, TheStockIsRedealtOnceThenDealsOnlyOntoAnEmptyWastePile) {
  h.DoubleClick(h.PointOnPile(T(1)));  // 5D: the base card
  ClickStock();
  EXPECT_EQ(Count(W()), 1);
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Help(S()), "Stock: Deals 1 card to the waste pile. 1 of 1 redeals left.");
  DealStockOut();
  CardClass* firstDealt = W()->mBottomCard;
  const int waste = Count(W());
  const QString before = h.TableText();
  const size_t steps = UndoSteps();
  ClickStock();
  EXPECT_TRUE(W()->IsEmpty());
  EXPECT_EQ(Count(S()), waste);
  EXPECT_EQ(S()->mTopCard, firstDealt);
  EXPECT_EQ(firstDealt->mFace, kFaceDown);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(Moves(), 2);  // a redeal is no move
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(S()), 18);
  EXPECT_EQ(h.Window().mStockText, QString::number(waste));
  EXPECT_EQ(Help(S()), "Stock: Deals 1 card to the waste pile. 0 of 1 redeals left.");
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(S()), 17);
  ClickStock();

  // One card at a time: the next press is refused until the waste card is played.
  ClickStock();
  EXPECT_EQ(Count(W()), 1);
  const int moves = Moves();
  h.Window().mStockText.clear();
  ClickStock();
  EXPECT_EQ(Said(), QStringList{"Play the waste card first."});
  EXPECT_EQ(h.Dialogs().back().explanation,
            "The waste pile can hold only 1 card at a time after the redeal. If the waste card cannot be played, the "
            "stock is blocked.");
  EXPECT_EQ(Count(W()), 1);
  EXPECT_EQ(Moves(), moves);
  EXPECT_EQ(h.Window().mStockText, QString::number(Count(S())));

  // The empty stock with a waste card: no second redeal. With both empty: nothing.
  Lay({{F(1), "5D"}, {W(), "9C"}});
  DealStockOut();
  CardClass* last = W()->mTopCard;
  W()->RemoveCard(last);
  last->mFace = kFaceDown;
  F(3)->AddCard(last);
  Lay({{F(1), "5D"}, {F(3), TableHarness::CardName(last)}, {W(), "9C"}});
  while (!S()->IsEmpty()) F(4)->AddCard(S()->mTopCard);
  h.Click(QPoint(S()->mPosX, S()->mPosY));
  EXPECT_EQ(Said(), QStringList{"The stock can only be redealt once."});
  EXPECT_EQ(h.Dialogs().back().explanation, "");
}

// The stock's last card going into a tableau space leaves no redeal picture behind.
TEST_F(GeneralsPatienceTest, TheStocksLastCardIntoASpaceTakesItsPictureAway) {
  LayAllBut({{F(1), "5D"}, {T(1), "8S"}, {T(2), "7D"}, {S(), "[KH]"}});
  EXPECT_EQ(TableHarness::PlaceholderShown(S()), 17);
  EXPECT_TRUE(Moves(T(2), T(1)));
  EXPECT_EQ(Text(T(9)), "KH");
  EXPECT_TRUE(S()->IsEmpty());
  EXPECT_EQ(TableHarness::PlaceholderShown(S()), 18);
  EXPECT_EQ(h.Window().mStockText, "0");
}

}  // namespace
