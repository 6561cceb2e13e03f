#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/pyramid/FifteensClass.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using namespace pyramid_test;

namespace {

// Deal 1: 10C 8S AC 8D 10H 4H 7H AS / 5D QH 7D 3H 2C JD 4S AH; the stock's top KD 7C JC.
class FifteensTest : public PairsTest<FifteensClass> {
 protected:
  FifteensTest() : PairsTest("Fifteens") {}
  void SetUp() override { Deal(1); }
  void Press(int n) { h.Click(h.PointOnPile(TableauPile(n))); }
  // The stock's top cards, top first.
  std::vector<CardClass*> StockTop(int count) {
    std::vector<CardClass*> cards = TableHarness::Cards(game->Stock());
    std::reverse(cards.begin(), cards.end());
    cards.resize(static_cast<size_t>(std::min<int>(count, static_cast<int>(cards.size()))));
    return cards;
  }
};

TEST_F(FifteensTest, DealsSixteenCardsAndTheStock) {
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    StackClass* pile = TableauPile(n);
    EXPECT_EQ(pile->mStackID, n - 1);
    EXPECT_EQ(pile->GetNumCards(kFaceUp), 1);
    EXPECT_EQ(Count(pile), 1);
    EXPECT_EQ(TableHarness::PlaceholderShown(pile), 18);
    EXPECT_EQ(pile->mFaceUpDisplaceY, 0.0);
    EXPECT_EQ(pile->mHelpText,
              "Tableau: Move to builder space to create combinations. Remove four K, Q, J, or 10 at once.");
  }
  EXPECT_EQ(Text(TableauPile(1)), "10C");
  EXPECT_EQ(Text(TableauPile(16)), "AH");
  const struct {
    StackClass* pile;
    int id, kind;
    double fan;
    const char* help;
  } others[] = {{game->Stock(), 16, 18, 0.0, "Stock: Automatically deals cards to empty tableau spaces."},
                {game->Discard(), 17, 14, 0.0, "Discard: Holds discarded cards."},
                {game->Builder(), 18, 0, 0.26, "Builder: Build combinations that total 15."}};
  for (const auto& o : others) {
    EXPECT_EQ(o.pile->mStackID, o.id);
    EXPECT_EQ(TableHarness::PlaceholderShown(o.pile), o.kind);
    EXPECT_EQ(o.pile->mFaceUpDisplaceY, o.fan);
    EXPECT_EQ(o.pile->mHelpText, QString::fromLatin1(o.help));
  }
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 36);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KD]");
  EXPECT_EQ(h.Window().mStockText, "36");
  EXPECT_TRUE(game->Builder()->IsEmpty() && game->Discard()->IsEmpty());
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
}

TEST_F(FifteensTest, LaysTwoRowsOfEightTheBuilderBesideThemAndTheStockBelow) {
  // 56 x 76 cards on 700 pixels: (700 - 532) / 2 = 84.
  ExpectLayout({{2, 700, "t1", 84, 5},
                {2, 700, "t8", 476, 5},
                {2, 700, "t9", 84, 81},
                {2, 700, "t16", 476, 81},
                {2, 700, "stock", 420, 195},
                {2, 700, "discard", 476, 195},
                {2, 700, "builder", 560, 5},
                {1, 700, "builder", 500, 5},  // 40 x 54: (700 - 380) / 2 = 160
                {1, 700, "stock", 400, 140},
                {2, 542, "t9", 5, 81},
                {2, 544, "t9", 6, 81},
                {2, 300, "builder", 481, 5}});
}

// An Ace to Nine goes onto the builder while its ranks stay within 15; at 15 the builder's
// cards are discarded, its top card first.
TEST_F(FifteensTest, TheBuilderTakesCardsUpToFifteen) {
  const struct {
    const char* arrange;  // tableau1 holds the pressed card
    const char* builder;  // after the press
    const char* discarded;
  } cases[] = {{"t1=9S", "9S", ""},          {"builder=9S t1=5H", "9S 5H", ""},
               {"builder=9S t1=7H", "9S", ""},  // 16
               {"builder=9S 5H t1=AC", "", "AC 5H 9S"}, {"builder=9S 5H t1=2C", "9S 5H", ""},
               {"builder=AS 2S 3S 4S t1=5S", "", "5S 4S 3S 2S AS"}, {"builder= t1=10S", "", ""},
               {"builder= t1=KS", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arrange);
    Deal(1);
    Arrange(c.arrange);
    const QString before = h.TableText();
    const int score = Score();
    const bool moved = QString::fromLatin1(c.builder) != Text(game->Builder()) || *c.discarded;
    Press(1);
    EXPECT_EQ(Text(game->Builder()), c.builder);
    EXPECT_EQ(Text(game->Discard()), c.discarded);
    EXPECT_EQ(Moves(), moved ? 1 : 0);
    EXPECT_EQ(game->mUndo.size(), moved ? 1u : 0u);
    EXPECT_EQ(Score() - score, 4 * Count(game->Discard()));
    if (moved) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), before);
    EXPECT_EQ(Score(), score);
  }
}

// A completed combination fills every empty space from the stock, in pile order; a space
// the builder emptied waits for that.
TEST_F(FifteensTest, ACompletedCombinationFillsEverySpace) {
  Arrange("t2=9S t7=6H");
  Clear({TableauPile(4)}, game->Discard());
  const std::vector<CardClass*> next = StockTop(3);
  const QString before = h.TableText();
  Press(2);
  EXPECT_TRUE(TableauPile(2)->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "36");
  const QString built = h.TableText();
  Press(7);
  EXPECT_EQ(Text(game->Discard()).right(5), "6H 9S");
  EXPECT_EQ(TableauPile(2)->mTopCard, next[0]);
  EXPECT_EQ(TableauPile(4)->mTopCard, next[1]);
  EXPECT_EQ(TableauPile(7)->mTopCard, next[2]);
  EXPECT_EQ(next[2]->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, "33");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Score(), -52 + 8);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), built);
  EXPECT_EQ(h.Window().mStockText, "36");
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

// Four cards of a rank from Ten up leave together when all four lie on the tableau: the
// pressed one first, then the others in pile order; their piles fill in the same order,
// the pressed one first. One undo step and no move.
TEST_F(FifteensTest, FourTensOrCourtCardsLeaveTogether) {
  Arrange("t1=KS t5=KH t9=KD t16=KC");
  Clear({TableauPile(3)}, game->Discard());
  const std::vector<CardClass*> next = StockTop(4);
  const QString before = h.TableText();
  const int discarded = Count(game->Discard());
  Press(5);
  EXPECT_EQ(Text(game->Discard()).right(11), "KH KS KD KC");
  EXPECT_EQ(Count(game->Discard()), discarded + 4);
  EXPECT_EQ(TableauPile(5)->mTopCard, next[0]);
  EXPECT_EQ(TableauPile(1)->mTopCard, next[1]);
  EXPECT_EQ(TableauPile(9)->mTopCard, next[2]);
  EXPECT_EQ(TableauPile(16)->mTopCard, next[3]);
  EXPECT_TRUE(TableauPile(3)->IsEmpty());  // not one of the four
  EXPECT_EQ(h.Window().mStockText, "32");
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Score(), -52 + 16);
  EXPECT_EQ(game->mUndo.size(), 1u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(Score(), -52);

  // With a King still in the stock nothing happens.
  Deal(1);
  Arrange("t1=KS t5=KH t9=KD t16=QC");
  const QString three = h.TableText();
  Press(1);
  EXPECT_EQ(h.TableText(), three);
  EXPECT_TRUE(game->mUndo.empty());

  // An empty stock leaves the spaces empty.
  Deal(1);
  Arrange("t1=10S t2=10H t3=10D t4=10C");
  Clear({game->Stock()}, game->Discard());
  h.Table().Draw(true);
  Press(2);
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(TableauPile(n)->IsEmpty()) << n;
  EXPECT_EQ(h.Window().mStockText, "0");
}

TEST_F(FifteensTest, OnlyPressesOnTheTableauPlay) {
  h.Prefs().SetAlwaysAutoPlay(true);
  Arrange("builder=9S t1=7H t2=AS");
  const QString before = h.TableText();
  for (StackClass* pile : {game->Builder(), game->Stock(), game->Discard()}) h.Click(h.PointOnPile(pile));
  h.DragTo(h.PointOnPile(TableauPile(1)), h.PointOnPile(game->Builder()));  // nothing is picked up
  EXPECT_EQ(Text(TableauPile(1)), "7H");
  h.RightClick(h.PointOnPile(TableauPile(2)));
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_TRUE(game->mStarted);
  // A double click is its two presses: the Ace goes up, then its empty space does nothing.
  h.DoubleClick(h.PointOnPile(TableauPile(2)));
  EXPECT_EQ(Text(game->Builder()), "9S AS");
  EXPECT_EQ(Moves(), 1);
}

TEST_F(FifteensTest, ASavedGameComesBackAsItWas) {
  h.Prefs().SetShowGameLoadedMessage(false);
  Arrange("t1=9S t2=6H t3=4D");
  Press(3);
  Press(1);
  const QString position = h.TableText();
  h.Table().SaveGame();
  Deal(9);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Text(game->Builder()), "4D 9S");
  EXPECT_EQ(Moves(), 2);
  Press(2);  // 4 + 9 + 2 would make 15, 6 does not fit
  EXPECT_EQ(Moves(), 2);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Builder()), "4D");
}

TEST_F(FifteensTest, TheLastCardsToLeaveWinOnce) {
  const struct {
    const char* arrange;
    std::initializer_list<int> kept;
  } cases[] = {{"builder=9S t1=6H", {1}}, {"t1=QS t2=QH t3=QD t4=QC", {1, 2, 3, 4}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arrange);
    Deal(1);
    Arrange(c.arrange);
    std::vector<const StackClass*> kept{game->Builder()};
    for (int n : c.kept) kept.push_back(TableauPile(n));
    DeckClass& deck = *h.Table().mDeck;
    for (int i = 0; i < deck.Count(); ++i) {
      CardClass* card = deck.Card(i);
      if (std::find(kept.begin(), kept.end(), card->GetStack()) == kept.end()) PutOn(game->Discard(), card);
    }
    const int wins = Wins();
    Press(1);
    EXPECT_TRUE(game->mWon);
    EXPECT_EQ(Wins(), wins + 1);
    EXPECT_EQ(h.DialogMessages().last(), QStringLiteral("You won Fifteens!"));
    Press(2);
    EXPECT_EQ(Wins(), wins + 1);
  }
}

}  // namespace
