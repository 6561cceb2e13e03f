/*
 * Plays Ziggurat through the table harness, mostly from deal 1, and checks its layout, its stock
 * and waste piles, which cards are free, and removal by pairs or single Kings. Several tests hand
 * tables of cases to shared helpers. Their strings set up piles by name, t for the tableau and w
 * for the wastes, with nothing after the equals sign for an empty pile and the top card named
 * last.
 */
#include <gtest/gtest.h>

#include "games/pyramid/ZigguratClass.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using namespace pyramid_test;

namespace {

// Deal 1: rows 7 and 8 (tableau21 to tableau32) 3C 6D 3D KC 10D QD | 9C 8C 2D 8H 4C QC;
// stock, top first: KD 7C JC 6H 5C 6C 5H, then the spades from King to Ace.
class ZigguratTest : public PairsTest<ZigguratClass> {
 protected:
  ZigguratTest() : PairsTest("Ziggurat") {}
  void SetUp() override { Deal(1); }
  void PressStock(int times = 1) {
    for (int k = 0; k < times; ++k) h.Click(h.PointOnPile(game->Stock()));
  }
};

TEST_F(ZigguratTest, DealsThirtyTwoCardsWithTheSpadesUnderTheStock) {
  for (int n = 1; n <= 32; ++n) {
    StackClass* pile = TableauPile(n);
    ASSERT_EQ(Count(pile), 1) << n;
    EXPECT_EQ(pile->mTopCard->mFace, kFaceUp);
    EXPECT_NE(pile->mTopCard->mSuit, 4);
    EXPECT_EQ(pile->mStackID, n - 1);
    EXPECT_EQ(TableHarness::PlaceholderShown(pile), 18);
    EXPECT_EQ(pile->mHelpText, "Ziggurat: Remove cards in pairs totaling 13. Remove Kings singly.");
  }
  EXPECT_EQ(Text(game->Stock()),
            "[AS] [2S] [3S] [4S] [5S] [6S] [7S] [8S] [9S] [10S] [JS] [QS] [KS] [5H] [6C] [5C] [6H] [JC] [7C] [KD]");
  EXPECT_EQ(h.Window().mStockText, "20");
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(game->Stock()->mStackID, 32);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(game->Stock()->mHelpText, "Stock: Deals 1 card to the first waste pile. Redeals allowed.");
  EXPECT_EQ(game->Wastes()[0]->mStackID, 33);
  EXPECT_EQ(game->Wastes()[1]->mStackID, 34);
  EXPECT_EQ(game->Discard()->mStackID, 35);
  EXPECT_EQ(h.Table().mStacks.size(), 36u);
}

TEST_F(ZigguratTest, LaysTheRowsOutFromTheCardSizeAndTableWidth) {
  // The block is nine cards wide: (700 - 9 * 56) / 2 = 98. At width 400 the margin stays at 5,
  // which puts t27 at 5 + 56 = 61. Each fraction is dropped before adding: t5 with large cards
  // stands at 30 + 142 + 35 = 207, where the exact sum would be 208.
  ExpectLayout({// 56 x 76 cards on 700 pixels: a left margin of 98.
                {2, 700, "t1", 266, 5},
                {2, 700, "t3", 266, 24},
                {2, 700, "t5", 238, 62},
                {2, 700, "t8", 210, 100},
                {2, 700, "t12", 210, 119},
                {2, 700, "t16", 182, 157},
                {2, 700, "t21", 154, 195},
                {2, 700, "t27", 154, 214},
                {2, 700, "t32", 434, 214},
                {2, 700, "discard", 98, 5},
                {2, 700, "w2", 434, 5},
                {2, 700, "w1", 490, 5},
                {2, 700, "stock", 546, 5},
                // 71 x 96 cards: a margin of 30.5 and half cards of 35.5 drop their fractions.
                {3, 700, "t5", 207, 77},
                {3, 700, "t16", 136, 197},
                {3, 700, "t32", 456, 269},
                {2, 514, "discard", 5, 5},
                {2, 400, "t27", 61, 214}});
}

TEST_F(ZigguratTest, TheStockDealsTheLeftoversThenTheSpadesDownward) {
  PressStock();
  EXPECT_EQ(Text(game->Wastes()[0]), "KD");
  EXPECT_TRUE(game->Wastes()[1]->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "19");
  EXPECT_EQ(Moves(), 1);
  QStringList dealt{"KD"};
  for (int k = 2; k <= 20; ++k) {
    // Each new card pushes the one before it from wastepile1 to wastepile2, so twenty presses
    // leave nineteen there.
    PressStock();
    dealt << Text(game->Wastes()[0]);
  }
  EXPECT_EQ(dealt.join(QLatin1Char(' ')), "KD 7C JC 6H 5C 6C 5H KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS");
  EXPECT_EQ(Count(game->Wastes()[1]), 19);
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(Score(), -52);
}

TEST_F(ZigguratTest, TheEmptyStockTakesBothWastePilesBackWithoutLimit) {
  PressStock(4);  // KD 7C JC on wastepile2, 6H on wastepile1
  // Emptying the stock by hand makes the next press a redeal. The card of wastepile1 goes to the
  // bottom of the stock and the first card of wastepile2 to the top, so the deal order repeats.
  // The redeal adds no move, as the count stays at the four deals, but undo does take it back.
  Clear({game->Stock()}, game->Discard());
  const QString before = h.TableText();
  PressStock();
  EXPECT_EQ(Text(game->Stock()), "[6H] [JC] [7C] [KD]");
  EXPECT_TRUE(game->Wastes()[0]->IsEmpty() && game->Wastes()[1]->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "4");
  EXPECT_EQ(Moves(), 4);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(h.Window().mStockText, "0");
  PressStock();
  PressStock(4);
  EXPECT_EQ(Text(game->Wastes()[1]), "KD 7C JC");  // the second pass deals in the first one's order
  EXPECT_EQ(Text(game->Wastes()[0]), "6H");

  // With wastepile2 empty, a card left on wastepile1 stays there.
  Clear({game->Wastes()[1]}, game->Discard());
  const QString lone = h.TableText();
  const size_t undo = game->mUndo.size();
  PressStock();
  EXPECT_EQ(h.TableText(), lone);
  EXPECT_EQ(game->mUndo.size(), undo);
  EXPECT_EQ(h.Window().mStockText, "0");
}

TEST_F(ZigguratTest, OnlyUncoveredCardsReactToAPress) {
  const QString dealt = h.TableText();
  for (int n = 1; n <= 26; ++n) {
    h.Press(UpperEdge(TableauPile(n)));
    h.Drag(UpperEdge(TableauPile(n)) - QPoint(2, 2));
    EXPECT_FALSE(h.Table().mDragStack) << n;
    h.Release(UpperEdge(TableauPile(n)) - QPoint(2, 2));
  }
  EXPECT_EQ(h.TableText(), dealt);

  // A card is covered by one pile where the next row lies straight below it, as t27 covers t21,
  // and by two where that row is shifted by half a card: t16 needs both t21 and t22 gone. Likewise
  // clearing t12 alone frees t8, and t3 alone frees t1, while clearing t4 does not help.
  const struct {
    const char* arrange;
    const char* pile;
    bool removed;
  } cases[] = {{"t27=KS", "t27", true},       {"t21=KS", "t21", false},       {"t21=KS t27=", "t21", true},
               {"t16=KS t21=", "t16", false}, {"t16=KS t21= t22=", "t16", true}, {"t8=KS t12=", "t8", true},
               {"t1=KS t3=", "t1", true},     {"t1=KS t4=", "t1", false},      {"w2=QS KS", "w2", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.arrange) + ", press on " + c.pile);
    Deal(1);
    Arrange(c.arrange);
    CardClass* king = P(QString::fromLatin1(c.pile))->mTopCard;
    h.Click(UpperEdge(P(QString::fromLatin1(c.pile))));
    EXPECT_EQ(game->Discard()->mTopCard == king, c.removed);
    EXPECT_EQ(Moves(), c.removed ? 1 : 0);
    EXPECT_EQ(Score(), -52);
  }
}

TEST_F(ZigguratTest, FreeCardsTotallingThirteenLeaveAsAPair) {
  // A Queen counts 12 and an Ace 1. A sum of 13 is not enough while either card is covered: 5S on
  // 8S fails because t27 still lies over t21. Dropping the 5S back on its own waste pile pairs it
  // with the 8S beneath.
  ExpectPairs(1, 8,
              {{"t27=QS t28=AS", "t27", "t28", true},
               {"t27=QS t28=AS", "t28", "t27", true},
               {"t27=QS t28=2S", "t28", "t27", false},
               {"t21= t28= t22=9S t16=4S", "t22", "t16", false},  // onto the card it lay over
               {"t27= t21=QS t28=AS", "t28", "t21", true},
               {"t27=5S t21=8S", "t27", "t21", false},
               {"w1=5S w2=8S", "w1", "w2", true},
               {"w1=5S w2=8S", "w2", "w1", true},
               {"w2=8S 5S", "w2", "w2", true},
               {"w1=5S t27=8S", "w1", "t27", true},
               {"w1=5S t27=8S", "t27", "w1", true},
               {"", "t27", "stock", false}});
}

// The pile overlapped most decides: a card it does not pair with goes back, even when
// a pile overlapped less would pair; only an empty waste pile passes the card on.
TEST_F(ZigguratTest, AReleaseOverTwoPilesIsDecidedByTheLargerOverlap) {
  // The first two rows swap the Queen and the eight: 5 + 12 = 17 sends the 5C back although t28
  // would make 13, while 5 + 8 = 13 with t27 removes both.
  ExpectOverlapDrops(1, {{"t27=QS t28=8C w1=5C", "w1", "t27", ""},
                         {"t27=8C t28=QS w1=5C", "w1", "t27", "5C 8C"},
                         {"w2= w1=8S t32=5S", "t32", "w2", "5S 8S"}});
}

TEST_F(ZigguratTest, ASavedGameComesBackAsItWas) {
  h.Prefs().SetShowGameLoadedMessage(false);
  DragOnto("t27", "t31");  // 9C with 4C
  PressStock(2);
  const QString position = h.TableText();
  h.Table().SaveGame();
  // Game 9 is asked for, but the saved one returns. Its score is -52 + 8 = -44 for the pair, as
  // stock deals earn nothing.
  Deal(9);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(h.Window().mStockText, "18");
  EXPECT_EQ(Score(), -44);
}

// Both ways of removing cards can end the game: a Queen and Ace pair, or a lone King.
TEST_F(ZigguratTest, TheLastRemovalWinsOnce) { ExpectWinsOnce(1, {{"t32=QC w1=AS", "w1", "t32"}, {"w2=KS", "w2", ""}}); }

}  // namespace
