#include <gtest/gtest.h>

#include "games/pyramid/PyramidClass.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using namespace pyramid_test;

namespace {

// Deal 1: apex 10C; row 6 AH KH 9D 4D AD 5S; front row JH 2H 9H 3C 6D 3D 9S;
// stock, top first: KD 7C JC 6H 5C JS 2S 6C 5H QC 4C 8H 2D 3S 8C 10S 9C QS QD 10D KC KS 6S 7S.
class PyramidTest : public PairsTest<PyramidClass> {
 protected:
  PyramidTest() : PairsTest("Pyramid") {}
  void SetUp() override { Deal(1); }
};

TEST_F(PyramidTest, DealsTheTriangleAndTheStock) {
  for (int n = 1; n <= 28; ++n) {
    ASSERT_EQ(Count(TableauPile(n)), 1) << n;
    EXPECT_EQ(TableauPile(n)->mTopCard->mFace, kFaceUp);
    EXPECT_EQ(TableauPile(n)->mStackID, n - 1);
    EXPECT_EQ(TableauPile(n)->mHelpText, "Tableau: Remove cards in pairs totaling 13. Remove Kings singly.");
    EXPECT_EQ(TableHarness::PlaceholderShown(TableauPile(n)), 18);
  }
  EXPECT_EQ(Text(TableauPile(1)), "10C");
  EXPECT_EQ(Text(TableauPile(28)), "9S");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 24);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KD]");
  EXPECT_EQ(h.Window().mStockText, "24");
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
  EXPECT_EQ(Moves(), 0);
  const struct {
    StackClass* pile;
    int id;
    int kind;
    const char* help;
  } others[] = {{game->Stock(), 28, 18, "Stock: Deals 1 card to the first waste pile. No redeals."},
                {game->Wastes()[0], 29, 14, "Waste: Holds cards dealt from stock."},
                {game->Wastes()[1], 30, 14, "Waste: Holds cards dealt from stock."},
                {game->Discard(), 31, 14, "Discard: Holds discarded cards."}};
  for (const auto& o : others) {
    EXPECT_EQ(o.pile->mStackID, o.id);
    EXPECT_EQ(TableHarness::PlaceholderShown(o.pile), o.kind);
    EXPECT_EQ(o.pile->mHelpText, QString::fromLatin1(o.help));
  }
  EXPECT_TRUE(game->Wastes()[0]->IsEmpty() && game->Wastes()[1]->IsEmpty() && game->Discard()->IsEmpty());
  EXPECT_EQ(h.Table().mStacks.size(), 32u);

  const QString first = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), first);
}

TEST_F(PyramidTest, LaysTheTriangleOutFromTheCardSizeAndTableWidth) {
  ExpectLayout({// 56 x 76 cards on 700 pixels: a left margin of 98.
                {2, 700, "t1", 322, 5},
                {2, 700, "t2", 294, 43},
                {2, 700, "t3", 350, 43},
                {2, 700, "t16", 182, 195},
                {2, 700, "t22", 154, 233},
                {2, 700, "t28", 490, 233},
                {2, 700, "stock", 546, 5},
                {2, 700, "w1", 490, 5},
                {2, 700, "w2", 434, 5},
                {2, 700, "discard", 98, 5},
                // 71 x 96 cards: a margin of 30.5 and half cards of 35.5 drop their fractions.
                {3, 700, "discard", 30, 5},
                {3, 700, "t2", 278, 53},
                {3, 700, "t16", 136, 245},
                {3, 700, "t28", 527, 293},
                // Narrow tables: never left of 5.
                {2, 514, "discard", 5, 5},
                {2, 516, "discard", 6, 5},
                {2, 300, "discard", 5, 5},
                {2, 300, "stock", 453, 5}});
}

TEST_F(PyramidTest, TheStockDealsOnceOntoTwoWastePiles) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Wastes()[0]), "KD");
  EXPECT_TRUE(game->Wastes()[1]->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "23");
  EXPECT_EQ(Moves(), 1);
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Wastes()[0]), "7C");
  EXPECT_EQ(Text(game->Wastes()[1]), "KD");
  EXPECT_EQ(h.Window().mStockText, "22");
  EXPECT_EQ(Moves(), 2);
  h.Table().GameUndo();
  EXPECT_EQ(Text(game->Wastes()[0]), "KD");
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[7C]");
  EXPECT_EQ(h.Window().mStockText, "23");
  EXPECT_EQ(Moves(), 1);

  // A waste card paired away: the next press moves the stock card alone.
  Clear({game->Wastes()[0]}, game->Discard());
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Wastes()[0]), "7C");
  EXPECT_TRUE(game->Wastes()[1]->IsEmpty());

  while (!game->Stock()->IsEmpty()) h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(Score(), -52);
  const QString before = h.TableText();
  const size_t undo = game->mUndo.size();
  h.Click(Corner(game->Stock()));  // an empty stock shows nothing and is hit only at its corner
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(game->mUndo.size(), undo);
}

TEST_F(PyramidTest, AFreeKingLeavesAtAPressAnyOtherFreeCardIsPickedUp) {
  ExpectPresses(1, {{"t22=KS", "t22", "discard"},
                    {"t16=KS", "t16", "nothing"},  // covered by tableau22 and tableau23
                    {"t16=KS t22=", "t16", "nothing"},
                    {"t16=KS t22= t23=", "t16", "discard"},
                    {"w1=KS", "w1", "discard"},
                    {"w2=QS KS", "w2", "discard"},
                    {"w1=", "w1", "nothing"},
                    {"discard=KS", "discard", "nothing"},
                    {"t22=QS", "t22", "lift"},
                    {"w2=QS", "w2", "lift"},
                    {"t10=QS", "t10", "nothing"}});
  Deal(1);
  Arrange("w2=QS KS");
  h.Click(h.PointOnPile(game->Wastes()[1]));
  EXPECT_EQ(Text(game->Wastes()[1]), "QS");
}

TEST_F(PyramidTest, FreeCardsTotallingThirteenLeaveAsAPair) {
  ExpectPairs(1, 10,
              {{"", "t22", "t23", true},  // JH onto 2H
               {"", "t23", "t22", true},
               {"", "t24", "t25", false},  // 9H and 3C make 12
               {"t3= t4= t5= t1=QS t2=AC", "t2", "t1", false},  // onto the card it lay over
               {"t22= t23=2S t16=JS", "t23", "t16", false},
               {"t24= t23=2S t17=JS", "t23", "t17", false},
               {"t24= t25= t23=2S t18=JS", "t23", "t18", true},
               {"t22=8C t16=5H", "t22", "t16", false},  // tableau16 is still covered by tableau23
               {"w1=5H w2=8C", "w1", "w2", true},
               {"w1=5H w2=8C", "w2", "w1", true},
               {"w1=5H t22=8C", "w1", "t22", true},
               {"w1=5H t22=8C", "t22", "w1", true},
               {"w2=8C 5H", "w2", "w2", true},  // meets the card it lay on
               {"w1=5H", "w1", "w1", false},
               {"", "t22", "stock", false},
               {"discard=2S", "t22", "discard", false}});
}

// A pile that refuses the card passes it on to the pile overlapped next.
TEST_F(PyramidTest, AReleaseOverTwoPilesTriesTheLargerOverlapFirstThenTheOther) {
  ExpectOverlapDrops(1, {{"t22=QS t23=8C w1=5C", "w1", "t22", "5C 8C"},
                         {"t22=8C t23=QS w1=5C", "w1", "t22", "5C 8C"},
                         {"t22=8C t23=8D w1=5C", "w1", "t22", "5C 8C"}});
}

TEST_F(PyramidTest, WithClickLockAClickPicksACardUpAndAClickOnItsPartnerPairsThem) {
  h.Prefs().SetUseClickLock(true);
  const QPoint jack = h.PointOnPile(TableauPile(22));
  const QPoint two = h.PointOnPile(TableauPile(23));
  h.Click(jack);
  h.Move(jack + QPoint(0, 20));
  ASSERT_TRUE(h.Table().mDragStack);
  h.Move(two);
  h.Click(two);
  EXPECT_EQ(Text(game->Discard()), "JH 2H");
  EXPECT_EQ(Moves(), 1);
  h.Click(h.PointOnPile(game->Stock()));  // a King leaves at a single click too
  h.Click(h.PointOnPile(game->Wastes()[0]));
  EXPECT_EQ(Text(game->Discard()), "JH 2H KD");
  h.Table().GameUndo();
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(Text(TableauPile(22)) + " " + Text(TableauPile(23)), "JH 2H");
}

TEST_F(PyramidTest, ThePointerOverAPileShowsItsRule) {
  const struct {
    StackClass* pile;
    const char* help;
  } cases[] = {{TableauPile(10), "Tableau: Remove cards in pairs totaling 13. Remove Kings singly."},
               {game->Stock(), "Stock: Deals 1 card to the first waste pile. No redeals."},
               {game->Wastes()[1], "Waste: Holds cards dealt from stock."},
               {game->Discard(), "Discard: Holds discarded cards."}};
  for (const auto& c : cases) {
    h.Move(h.PointOnPile(c.pile));
    EXPECT_EQ(h.Window().mStackText, QString::fromLatin1(c.help));
  }
}

TEST_F(PyramidTest, ASavedGameComesBackAsItWas) {
  h.Prefs().SetShowGameLoadedMessage(false);
  h.Click(h.PointOnPile(game->Stock()));
  h.DragCard(TableauPile(22)->mTopCard, TableauPile(23));
  const QString position = h.TableText();
  h.Table().SaveGame();
  Deal(9);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(h.Window().mStockText, "23");
  EXPECT_EQ(Moves(), 2);
  h.Table().GameRestart();
  EXPECT_EQ(h.Window().mStockText, "24");
}

TEST_F(PyramidTest, NothingIsPlayedAutomaticallyOrByDoubleClick) {
  h.Prefs().SetAlwaysAutoPlay(true);
  Arrange("w1=KS w2=QS");
  const QString before = h.TableText();
  for (const char* pile : {"t24", "w2", "stock"}) {
    h.DoubleClick(UpperEdge(P(QString::fromLatin1(pile))));
    h.RightClick(h.PointOnPile(P(QString::fromLatin1(pile))));
  }
  h.Table().GameAutoPlay();
  EXPECT_TRUE(game->mStarted);
  // Only the two presses on the stock moved cards; the double clicks added nothing.
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

// An Ace is free to go on an empty discard pile by no rule: it leaves only in a pair.
TEST_F(PyramidTest, AFreeAceStaysOnADoubleClickAndOnAutomaticPlay) {
  h.Prefs().SetAlwaysAutoPlay(true);
  Arrange("t22=AH w1=AS");
  const QString before = h.TableText();
  for (const char* pile : {"t22", "w1"}) {
    h.DoubleClick(UpperEdge(P(QString::fromLatin1(pile))));
    h.RightClick(UpperEdge(P(QString::fromLatin1(pile))));
  }
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_EQ(Moves(), 0);
}

TEST_F(PyramidTest, TheLastRemovalWinsOnce) { ExpectWinsOnce(1, {{"t28=9S w1=4C", "w1", "t28"}, {"t28= w2=KD", "w2", ""}}); }

}  // namespace
