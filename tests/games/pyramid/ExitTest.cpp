#include <gtest/gtest.h>

#include "games/pyramid/ExitClass.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using namespace pyramid_test;

namespace {

// Deal 1: 10C 8S AC 8D 10H / 4H 7H AS 5D QH / 7D 3H 2C JD 4S / AH KH 9D 4D AD /
// 5S JH 2H 9H 3C / ... / the eleventh pile 7C KD.
class ExitTest : public PairsTest<ExitClass> {
 protected:
  ExitTest() : PairsTest("Exit") {}
  void SetUp() override { Deal(1); }
};

TEST_F(ExitTest, DealsTenPilesOfFiveAndOneOfTwo) {
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    StackClass* pile = TableauPile(n);
    EXPECT_EQ(pile->mStackID, n - 1);
    EXPECT_EQ(pile->GetNumCards(kFaceUp), n <= 10 ? 5 : 2);
    EXPECT_EQ(pile->GetNumCards(kFaceDown), 0);
    EXPECT_EQ(pile->mFaceUpDisplaceY, 0.26);
    EXPECT_EQ(TableHarness::PlaceholderShown(pile), 18);
    EXPECT_EQ(pile->mHelpText, "Tableau: Remove cards in pairs totaling 11, King + Queen, or 2 Jacks.");
  }
  EXPECT_EQ(Text(TableauPile(1)), "10C 8S AC 8D 10H");
  EXPECT_EQ(Text(TableauPile(11)), "7C KD");
  EXPECT_EQ(game->Discard()->mStackID, 11);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Discard()), 14);
  EXPECT_EQ(game->Discard()->mFaceUpDisplaceY, 0.0);
  EXPECT_EQ(game->Discard()->mHelpText, "Discard: Holds discarded cards.");
  EXPECT_TRUE(game->Discard()->IsEmpty());
  EXPECT_EQ(h.Table().mStacks.size(), 12u);
  EXPECT_TRUE(h.Window().mStockText.isEmpty());
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
}

// The shuffled deck goes out five cards a pile; a pile with exactly three Jacks then
// gives its second one to the eleventh pile for that pile's bottom card.
TEST_F(ExitTest, APileDealtThreeJacksTradesTheMiddleOne) {
  const struct {
    int deal;
    int pile;
    const char* dealt;  // the pile as the deck gave it
    const char* pileAfter;
    const char* eleventhAfter;
  } cases[] = {{149, 6, "7S JC 4S JH JD", "7S JC 4S 10C JD", "JH 4H"},
               {398, 7, "JC JH 9D JD 8D", "JC JS 9D JD 8D", "JH AC"},  // the fourth Jack came in
               {2047, 1, "JC QH JS JH JD", "JC QH JS JH JD", "QC KS"}};  // four Jacks stay
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deal);
    Deal(c.deal);
    DeckClass deck(1, 1);
    deck.Shuffle(c.deal);
    QStringList dealt;
    for (int k = 0; k < 5 * c.pile; ++k) {
      CardClass* card = deck.DrawCard();
      card->mFace = kFaceUp;
      if (k >= 5 * (c.pile - 1)) dealt << TableHarness::CardName(card);
    }
    EXPECT_EQ(dealt.join(' '), c.dealt);
    EXPECT_EQ(Text(TableauPile(c.pile)), c.pileAfter);
    EXPECT_EQ(Text(TableauPile(11)), c.eleventhAfter);
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(Count(TableauPile(n)), n <= 10 ? 5 : 2);
  }
  // The exchange belongs to the deal: a restart comes back to it.
  Deal(149);
  const QString dealt = h.TableText();
  h.DragCard(TableauPile(4)->mTopCard, TableauPile(8));  // 2C and 9H
  ASSERT_EQ(Text(game->Discard()), "2C 9H");
  h.Table().GameRestart();
  EXPECT_EQ(h.TableText(), dealt);
}

TEST_F(ExitTest, LaysSevenColumnsAndASecondRowOfFour) {
  // 56 x 76 cards on 700 pixels: (700 - 392) / 2 = 154; the second row 2.2 cards down.
  ExpectLayout({{2, 700, "t1", 154, 5},
                {2, 700, "t7", 490, 5},
                {2, 700, "t8", 154, 172},
                {2, 700, "t11", 322, 172},
                {2, 700, "discard", 490, 172},
                {3, 700, "t8", 101, 216},  // (700 - 497) / 2 = 101.5
                {2, 402, "t1", 5, 5},
                {2, 404, "t1", 6, 5},
                {2, 300, "t8", 5, 172},
                {2, 300, "discard", 341, 172}});
}

TEST_F(ExitTest, PairsTotalElevenOrAreKingAndQueenOfTwoSuitsOrTwoJacks) {
  ExpectPairs(1, 6,
              {{"t1=10S t2=AH", "t2", "t1", true},
               {"t1=10S t2=AH", "t1", "t2", true},
               {"t1=6C t2=5D", "t1", "t2", true},
               {"t1=2C t8=9H", "t8", "t1", true},
               {"t1=KS t2=QH", "t1", "t2", true},
               {"t1=KS t2=QH", "t2", "t1", true},
               {"t1=JS t2=JH", "t1", "t2", true},
               {"t1=KS t2=QS", "t1", "t2", false},  // a King and the Queen of its suit
               {"t1=QS t2=KS", "t1", "t2", false},
               {"t1=JS t2=QD", "t1", "t2", false},
               {"t1=JS t2=KD", "t1", "t2", false},
               {"t1=6C t2=6D", "t1", "t2", false},
               {"t1=AC t2=QD", "t1", "t2", false},  // 13
               {"t1=5C 6D", "t1", "t1", false},     // never with the card beneath
               {"t1=JC JD", "t1", "t1", false},
               {"t1=AH t2=", "t1", "t2", false},
               {"t1=AH", "t1", "discard", false}});
}

TEST_F(ExitTest, AReleaseOverTwoPilesTriesTheLargerOverlapFirstThenTheOther) {
  ExpectOverlapDrops(1, {{"t2=QS t3=5H t6=6S", "t6", "t2", "6S 5H"},
                         {"t2=5H t3=QS t6=6S", "t6", "t2", "6S 5H"},
                         {"t2=5H 6S t3=5D", "t2", "t2", "6S 5D"}});
}

TEST_F(ExitTest, OnlyTopCardsMoveAndNothingMovesByItself) {
  h.Prefs().SetAlwaysAutoPlay(true);
  const QString before = h.TableText();
  const CardClass* top = TableauPile(3)->mTopCard;
  for (const CardClass* card : TableHarness::Cards(TableauPile(3))) {
    const QPoint at = h.PointOnCard(card);
    h.Press(at);
    h.Drag(at + QPoint(0, 2));
    EXPECT_EQ(h.Table().mDragStack != nullptr, card == top);
    h.Release(at + QPoint(0, 2));
  }
  h.DoubleClick(h.PointOnPile(TableauPile(1)));
  h.RightClick(h.PointOnPile(TableauPile(2)));
  h.Click(h.PointOnPile(game->Discard()));
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_TRUE(game->mStarted);
}

TEST_F(ExitTest, ASavedGameComesBackAsItWas) {
  h.Prefs().SetShowGameLoadedMessage(false);
  Arrange("t1=KS t2=QH");
  h.DragCard(TableauPile(1)->mTopCard, TableauPile(2));
  const QString position = h.TableText();
  h.Table().SaveGame();
  Deal(9);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), -46);
}

TEST_F(ExitTest, TheLastPairWinsOnce) { ExpectWinsOnce(1, {{"t1=JS t4=JD", "t1", "t4"}}); }

}  // namespace
