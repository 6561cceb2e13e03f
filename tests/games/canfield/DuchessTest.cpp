/*
 * Plays Duchess by simulated clicks and drags on a test table, then checks the piles, messages,
 * undo steps and saved state that result. Each test starts from deal 1, and the card names written
 * below depend on it. Tests of later play first send the 3H to a foundation, because the game
 * refuses other moves until a fan's card has set the base rank. Put, PutOn and Clear arrange cards
 * directly, while the move under test goes through the mouse or the table's commands.
 */
#include <gtest/gtest.h>

#include "games/canfield/DuchessClass.h"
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
  // Tests that loop over cases deal again themselves, since a taken card would carry over into the
  // next case.
  void SetUp() override { Deal(1); }
  // The 3H from reserve4 starts the foundations: base rank 3.
  void PlayFirstCard() {
    // Without this step stock clicks and tableau drags are refused. A failed ASSERT below leaves
    // only this helper; the calling test runs on.
    h.DragCard(game->Reserves()[3]->mTopCard, game->Foundations()[0]);
    ASSERT_EQ(Text(game->Foundations()[0]), "3H");
  }
};

TEST_F(DuchessTest, DealsFourFansFourPilesAndTheStock) {
  EXPECT_EQ(Text(game->Reserves()[0]) + "|" + Text(game->Reserves()[1]) + "|" + Text(game->Reserves()[2]) + "|" +
                Text(game->Reserves()[3]),
            "10C 8S AC|8D 10H 4H|7H AS 5D|QH 7D 3H");
  EXPECT_EQ(Text(game->Tableau()[0]) + "|" + Text(game->Tableau()[1]) + "|" + Text(game->Tableau()[2]) + "|" +
                Text(game->Tableau()[3]),
            "2C|JD|4S|AH");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 36);
  EXPECT_EQ(h.Window().mStockText, "36");
  for (StackClass* f : game->Foundations()) {
    EXPECT_TRUE(f->IsEmpty());
    // No base rank is set yet, so the picture is 0; once a card is played it takes that card's
    // rank, 3 for the 3H.
    EXPECT_EQ(TableHarness::PlaceholderShown(f), 0);
  }
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  // IDs run on from pile to pile: four foundations and four tableau piles come before the first
  // fan at 8, and the four fans before the stock at 12.
  EXPECT_EQ(game->Reserves()[0]->mStackID, 8);
  EXPECT_EQ(game->Stock()->mStackID, 12);
  EXPECT_EQ(game->Waste()->mStackID, 13);
}

TEST_F(DuchessTest, TheFirstCardMustComeFromAFanToAFoundation) {
  // Every other opening move is refused with the same message and leaves no undo step.
  h.Click(h.PointOnPile(game->Stock()));
  h.DoubleClick(h.PointOnPile(game->Tableau()[3]));
  h.DragCard(game->Tableau()[3]->mTopCard, game->Foundations()[1]);
  h.DragCard(game->Reserves()[0]->mTopCard, game->Tableau()[1]);  // largest overlap a tableau pile
  // One message for each refused try: the stock click, the double click on the AH, the drag of the
  // AH and the drag of a fan's AC to the tableau.
  EXPECT_EQ(h.DialogMessages(), QStringList({kFirstMove, kFirstMove, kFirstMove, kFirstMove}));
  h.Table().GameAutoPlay();
  // Automatic play is refused silently: the count is still the four from above.
  EXPECT_EQ(h.Dialogs().size(), 4u);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_TRUE(game->mStarted);
  EXPECT_EQ(h.Window().mStockText, "36");
  EXPECT_TRUE(game->Waste()->IsEmpty());

  // A fan's top card dropped on any foundation starts the first one and sets the base rank.
  h.DragCard(game->Reserves()[3]->mTopCard, game->Foundations()[2]);
  EXPECT_EQ(Text(game->Foundations()[0]), "3H");
  EXPECT_TRUE(game->Foundations()[2]->IsEmpty());
  for (StackClass* f : game->Foundations()) EXPECT_EQ(TableHarness::PlaceholderShown(f), 3);
  EXPECT_EQ(game->mMoves->GetMoves(), 1);
  EXPECT_EQ(game->mScore->GetScore(), -47);

  // Undone, the foundations are blank again; a double click on a fan's top card starts them too.
  h.Table().GameUndo();
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[1]), 0);
  h.DoubleClick(h.PointOnPile(game->Reserves()[1]));
  EXPECT_EQ(Text(game->Foundations()[0]), "4H");
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[3]), 4);
}

TEST_F(DuchessTest, FoundationsBuildUpInSuitFromTheBaseRank) {
  // With base rank 3 a foundation turns the corner, so the AS goes on the KS. The 4C has the right
  // rank for the 3S but the wrong suit.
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
    Put(game->Foundations()[1], c.foundation2);
    Clear({game->Tableau()[0]}, game->Stock());
    Put(game->Tableau()[0], c.moving);
    CardClass* moving = game->Tableau()[0]->mTopCard;
    h.DragCard(moving, game->Foundations()[1]);
    // Comparing the card's pointer with the new top card lets one line check both accepted and
    // refused drops.
    EXPECT_EQ(game->Foundations()[1]->mTopCard == moving, c.taken);
    EXPECT_TRUE(h.Dialogs().empty());
  }
  // A base-rank card double-clicked goes to the first empty foundation after the first.
  Deal(1);
  PlayFirstCard();
  Put(game->Foundations()[1], "3S");
  // Foundation1 holds the 3H and foundation2 the 3S, so the third is the first one free for the
  // 3C.
  Put(game->Tableau()[0], "3C");
  h.DoubleClick(h.PointOnPile(game->Tableau()[0]));
  EXPECT_EQ(Text(game->Foundations()[2]), "3C");
  // Automatic play: every fitting card, one undo step.
  Put(game->Tableau()[1], "4S");
  Put(game->Tableau()[2], "5S");
  // Counted from here because the first card and the double click have already added steps. The 4S
  // and 5S together add one, and a second run with nothing to play adds none.
  const size_t undo = game->mUndo.size();
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(game->Foundations()[1]), "3S 4S 5S");
  EXPECT_EQ(game->mUndo.size(), undo + 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mUndo.size(), undo + 1);
}

TEST_F(DuchessTest, TableauBuildsDownInAlternatingColourAndFillsFromTheReserves) {
  // The KD goes on the AC because the tableau turns the corner too. The QH fails on colour, and
  // the 7H on rank, being two below the 9S.
  struct Case {
    const char* top;
    const char* moving;
    bool taken;
  } cases[] = {{"AC", "KD", true}, {"KD", "QS", true}, {"KD", "QH", false}, {"9S", "7H", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on " + c.top);
    Deal(1);
    PlayFirstCard();
    Clear({game->Tableau()[0], game->Tableau()[1]}, game->Stock());
    Put(game->Tableau()[0], c.top);
    Put(game->Tableau()[1], c.moving);
    CardClass* moving = game->Tableau()[1]->mTopCard;
    h.DragCard(moving, game->Tableau()[0]);
    EXPECT_EQ(game->Tableau()[0]->mTopCard == moving, c.taken);
  }
  // The end card alone or the whole pile; a card between lifts nothing, silently.
  Deal(1);
  PlayFirstCard();
  // Put adds to the dealt 2C, making the pile 2C QD JS, so the card after the bottom one is the QD
  // in between.
  Put(game->Tableau()[0], "QD JS");
  EXPECT_EQ(Lifted(game->Tableau()[0]->mBottomCard->mNextCard), nullptr);
  EXPECT_EQ(Lifted(game->Tableau()[0]->mBottomCard), game->Tableau()[0]->mBottomCard);
  EXPECT_TRUE(h.Dialogs().empty());

  // An empty pile takes any fan's top card, never a tableau card, and the waste card only
  // once every fan is empty.
  Clear({game->Tableau()[1]}, game->Stock());
  h.DragCard(game->Tableau()[2]->mTopCard, game->Tableau()[1]);
  h.Click(h.PointOnPile(game->Stock()));
  h.DragCard(game->Waste()->mTopCard, game->Tableau()[1]);
  EXPECT_EQ(h.DialogMessages(), QStringList({kFillFromReserve, kFillFromReserve}));
  CardClass* fan = game->Reserves()[0]->mTopCard;
  h.DragCard(fan, game->Tableau()[1]);
  EXPECT_EQ(game->Tableau()[1]->mTopCard, fan);
  const auto& reserves = game->Reserves();
  // With all four fans empty the waste card is allowed. The tableau pile is cleared again because
  // the fan's card has just filled it.
  Clear({game->Tableau()[1], reserves[0], reserves[1], reserves[2], reserves[3]}, game->Stock());
  CardClass* waste = game->Waste()->mTopCard;
  h.DragCard(waste, game->Tableau()[1]);
  EXPECT_EQ(game->Tableau()[1]->mTopCard, waste);
}

TEST_F(DuchessTest, StockDealsOneCardAndIsRedealtOnce) {
  PlayFirstCard();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "KD");
  EXPECT_EQ(h.Window().mStockText, "35");
  while (!game->Stock()->IsEmpty()) PutOn(game->Waste(), game->Stock()->mTopCard);
  // Taken with all 36 cards on the waste and the redeal unused, to compare with the table after
  // the undo.
  const QString beforeRedeal = h.TableText();
  const int moves = game->mMoves->GetMoves();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 36);
  // The KD was dealt first and lies at the bottom of the waste, so turning the waste over puts it
  // back on top of the stock.
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KD]");
  EXPECT_EQ(game->mMoves->GetMoves(), moves);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  // The empty stock's picture is 18 when no redeal is left and 17 while one remains.
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  while (!game->Stock()->IsEmpty()) PutOn(game->Waste(), game->Stock()->mTopCard);
  h.Click(QPoint(game->Stock()->mPosX + 20, game->Stock()->mPosY + 20));
  EXPECT_TRUE(h.Dialogs().empty());
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt once."});
  // PutOn records no undo step, so a single undo reaches back to the redeal itself.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), beforeRedeal);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
}

TEST_F(DuchessTest, ASavedGameKeepsItsBaseRankAndRedeal) {
  h.Prefs().SetShowGameLoadedMessage(false);
  PlayFirstCard();
  while (!game->Stock()->IsEmpty()) PutOn(game->Waste(), game->Stock()->mTopCard);
  h.Click(h.PointOnPile(game->Stock()));
  const QString position = h.TableText();
  h.Table().SaveGame();
  // Asks for another deal number, so a matching table shows that the saved game came back instead.
  Deal(4);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Foundations()[3]), 3);
  EXPECT_EQ(h.Window().mStockText, "36");
}

TEST_F(DuchessTest, TheLastCardOnAFoundationWinsOnce) {
  PlayFirstCard();
  // Put adds to the 3H already there, giving 13 cards. The fourth foundation stops at the AC,
  // which leaves the 2C as the one card not yet home.
  Put(game->Foundations()[0], "4H 5H 6H 7H 8H 9H 10H JH QH KH AH 2H");
  Put(game->Foundations()[1], "3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS 2S");
  Put(game->Foundations()[2], "3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD 2D");
  Put(game->Foundations()[3], "3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC");
  Put(game->Tableau()[0], "2C");
  h.DragCard(game->Tableau()[0]->mTopCard, game->Foundations()[3]);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Stats(), 1);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Duchess!"});
}

}  // namespace
