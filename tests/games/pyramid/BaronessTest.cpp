/*
 * Plays the Baroness game through its table: presses, drags and undo go in through the harness,
 * and results are read back from the piles, the window's texts and the undo list. The fixture
 * starts each test from deal 1, so expected cards can be written out by name. Tests that need
 * another position lay it out from a string such as "t1=5C KS", cards listed bottom to top.
 * Several tests keep a text of the table from before an action and compare it afterwards, to show
 * that undo, loading or an ignored press leaves the cards as they were.
 */
#include <gtest/gtest.h>

#include "games/pyramid/BaronessClass.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using namespace pyramid_test;

namespace {

// Deal 1: 10C 8S AC 8D 10H on the tableau; the stock's top five KD 7C JC 6H 5C.
class BaronessTest : public PairsTest<BaronessClass> {
 protected:
  BaronessTest() : PairsTest("Baroness") {}
  void SetUp() override { Deal(1); }
  void PressStock() { h.Click(h.PointOnPile(game->Stock())); }
  // Shows top cards only, left to right; what lies beneath them has to be checked with Count.
  QString Tops() const {
    QStringList tops;
    for (const StackClass* pile : game->Tableau()) tops << TableHarness::CardName(pile->mTopCard);
    return tops.join(' ');
  }
};

TEST_F(BaronessTest, DealsOneCardToEachPileAndTheRestToTheStock) {
  EXPECT_EQ(Tops(), "10C 8S AC 8D 10H");
  // IDs run through the five tableau piles (0-4), the stock, the two holders and the discard pile.
  // The cards add up to the deck: 5 on the tableau and 47 in the stock.
  const struct {
    const char* pile;
    int id, cards, kind;
    const char* help;
  } cases[] = {{"t1", 0, 1, 18, "Tableau: Remove cards in pairs totaling 13. Remove Kings singly."},
               {"t5", 4, 1, 18, "Tableau: Remove cards in pairs totaling 13. Remove Kings singly."},
               {"stock", 5, 47, 18, "Stock: Deals 1 card to each tableau pile. No redeals."},
               {"h1", 6, 0, 18, "The last two stock cards are available for play."},
               {"h2", 7, 0, 18, "The last two stock cards are available for play."},
               {"discard", 8, 0, 14, "Discard: Holds discarded cards."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pile);
    StackClass* pile = P(QString::fromLatin1(c.pile));
    EXPECT_EQ(pile->mStackID, c.id);
    EXPECT_EQ(Count(pile), c.cards);
    EXPECT_EQ(TableHarness::PlaceholderShown(pile), c.kind);
    EXPECT_EQ(pile->mHelpText, QString::fromLatin1(c.help));
    // No offset between cards, so a pile shows just its top card however many it holds.
    EXPECT_EQ(pile->mFaceUpDisplaceY, 0.0);
  }
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 47);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KD]");
  EXPECT_EQ(h.Window().mStockText, "47");
  EXPECT_EQ(h.Table().mStacks.size(), 9u);
  EXPECT_EQ(Score(), -52);
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
}

// Each case gives card size, table width, pile and its expected x and y. On 365 pixels the margin
// is (365 - 355) / 2 = 5; at 300 it would be negative, so the left edge stays at 5 and the stock,
// four cards further at 289, runs past the right edge.
TEST_F(BaronessTest, LaysFiveColumnsOverTheDiscardHoldersAndStock) {
  // 71 x 96 cards on 700 pixels: (700 - 355) / 2 = 172.5; the second row 1.1 cards down.
  ExpectLayout({{3, 700, "t1", 172, 5},
                {3, 700, "t5", 456, 5},
                {3, 700, "discard", 172, 110},
                {3, 700, "h1", 314, 110},
                {3, 700, "h2", 385, 110},
                {3, 700, "stock", 456, 110},
                {2, 700, "h1", 322, 88},  // (700 - 280) / 2 = 210
                {3, 365, "t1", 5, 5},
                {3, 367, "t1", 6, 5},
                {3, 300, "discard", 5, 110},
                {3, 300, "stock", 289, 110}});
}

// Each press deals a card onto every pile, empty or not, as one move; the tenth sets the
// last two out on the holders; after that the stock is done.
TEST_F(BaronessTest, TheStockDealsAcrossTheTableauThenOntoTheHolders) {
  // Empties the third pile first, to show that the stock deals onto an empty pile too: it ends
  // with one card.
  Clear({TableauPile(3)}, game->Discard());
  const QString dealt = h.TableText();
  PressStock();
  EXPECT_EQ(Tops(), "KD 7C JC 6H 5C");
  EXPECT_EQ(Count(TableauPile(3)), 1);
  EXPECT_EQ(h.Window().mStockText, "42");
  EXPECT_EQ(Moves(), 1);
  // Five cards moved, yet they make a single undo step and score nothing.
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_EQ(Score(), -52);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_EQ(h.Window().mStockText, "47");

  // A fresh deal, since the third pile was emptied above. Nine presses of five cards take the
  // stock from 47 to 2, too few for another row.
  Deal(1);
  const char* counts[] = {"42", "37", "32", "27", "22", "17", "12", "7", "2"};
  for (const char* count : counts) {
    PressStock();
    EXPECT_EQ(h.Window().mStockText, count);
  }
  EXPECT_TRUE(game->Holders()[0]->IsEmpty());
  // Both cards are noted before the press, which empties the stock. The top one goes to the first
  // holder, the bottom one to the second.
  const CardClass* top = game->Stock()->mTopCard;
  const CardClass* last = game->Stock()->mBottomCard;
  const QString nine = h.TableText();
  PressStock();
  EXPECT_EQ(game->Holders()[0]->mTopCard, top);
  EXPECT_EQ(game->Holders()[1]->mTopCard, last);
  EXPECT_EQ(top->mFace, kFaceUp);
  EXPECT_EQ(last->mFace, kFaceUp);
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(Moves(), 10);
  const QString ten = h.TableText();
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), nine);
  EXPECT_EQ(h.Window().mStockText, "2");
  PressStock();
  EXPECT_EQ(h.TableText(), ten);
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));  // an empty stock has only its corner
  EXPECT_EQ(h.TableText(), ten);
  EXPECT_EQ(Moves(), 10);
  EXPECT_EQ(game->mUndo.size(), 10u);
}

// A King on top of a pile or on a holder leaves at a press; any other top card is picked up.
TEST_F(BaronessTest, AKingLeavesAloneAtAPress) {
  ExpectPresses(1, {{"t1=5C KS", "t1", "discard"},
                    {"h2=KH", "h2", "discard"},
                    {"t2=KS 5C", "t2", "lift"},
                    {"h1=QD", "h1", "lift"},
                    {"discard=KS", "discard", "nothing"},
                    {"t4=", "t4", "nothing"}});
  // A double click is two presses: both Kings go.
  Deal(1);
  // KH lies on top and goes first, baring KS for the second press, hence the order in the discard
  // pile.
  Arrange("t1=5C KS KH");
  h.DoubleClick(h.PointOnPile(TableauPile(1)));
  EXPECT_EQ(Text(game->Discard()), "KH KS");
  EXPECT_EQ(Moves(), 2);
}

TEST_F(BaronessTest, TopCardsTotallingThirteenLeaveAsAPair) {
  // Each case drags the top card of the first named pile onto the second and says whether the two
  // leave.
  ExpectPairs(1, 8,
              {{"t2=QH t4=AS", "t2", "t4", true},
               {"t2=QH t4=AS", "t4", "t2", true},
               {"t1=6C t5=7D", "t1", "t5", true},
               {"h1=5H t3=8C", "h1", "t3", true},
               {"t3=8C h2=5H", "t3", "h2", true},
               {"h1=JH h2=2S", "h2", "h1", true},
               {"t1=6S t2=6H", "t1", "t2", false},
               {"t1=QS t2=2H", "t1", "t2", false},  // 14
               {"t1=5C 8D", "t1", "t1", false},     // never with the card beneath
               {"t1=QH t3=", "t1", "t3", false},
               {"t1=QH h1=", "t1", "h1", false},
               {"t1=QH", "t1", "discard", false},
               {"t1=QH", "t1", "stock", false}});
}

// A pile that refuses the card, or the stock and the discard pile, pass it on to the pile
// overlapped next.
TEST_F(BaronessTest, AReleaseOverTwoPilesTriesTheLargerOverlapFirstThenTheOther) {
  ExpectOverlapDrops(1, {{"h1=QS h2=5H t1=8C", "t1", "h1", "8C 5H"},
                         {"h1=5H h2=QS t1=8C", "t1", "h1", "8C 5H"},
                         {"t2=8C 5H t3=8D", "t2", "t2", "5H 8D"}});
  Deal(1);
  Arrange("h2=5H t1=8C");
  const int third = h.Table().GetCardWidth() / 3;
  // With cards 71 wide, a third is 23, so the dragged card covers 46 pixels of the stock and 25 of
  // the holder. The stock refuses it and the holder's 5H still pairs with it.
  DropAt(TableauPile(1)->mTopCard, Corner(game->Holders()[1]) + QPoint(2 * third, 0));  // mostly over the stock
  EXPECT_EQ(Text(game->Discard()), "8C 5H");
}

TEST_F(BaronessTest, NothingMovesByItself) {
  h.Prefs().SetAlwaysAutoPlay(true);
  // AH and QS total 13, so a pair is there for the taking and automatic play has to leave it
  // alone.
  Arrange("t1=AH t2=QS");
  const QString before = h.TableText();
  h.RightClick(h.PointOnPile(TableauPile(1)));
  h.RightClick(h.PointOnPile(game->Stock()));
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
  // The game counts as started even though no undo step was recorded.
  EXPECT_TRUE(game->mStarted);
}

TEST_F(BaronessTest, ASavedGameComesBackAsItWas) {
  h.Prefs().SetShowGameLoadedMessage(false);
  PressStock();
  Arrange("t1=QH t2=AS");
  h.DragCard(TableauPile(2)->mTopCard, TableauPile(1));
  const QString position = h.TableText();
  h.Table().SaveGame();
  // Asking for deal 9 after the save brings back the saved position instead of new cards.
  Deal(9);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(h.Window().mStockText, QString::number(Count(game->Stock())));
  // The stock deal and the pair are the two moves; only the pair scores, 8 points up from -52.
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Score(), -44);
  // A restart returns to the deal itself, before the stock was pressed, not to the loaded
  // position.
  h.Table().GameRestart();
  EXPECT_EQ(h.Window().mStockText, "47");
}

TEST_F(BaronessTest, TheLastRemovalWinsOnce) {
  // Three endings: a pair within the tableau, a pair with a holder, and a lone King, which needs
  // no second pile and so leaves that field empty.
  ExpectWinsOnce(1, {{"t1=QS t2=AH", "t1", "t2"}, {"t1=JS h1=2H", "h1", "t1"}, {"t2= h2=KD", "h2", ""}});
}

}  // namespace
