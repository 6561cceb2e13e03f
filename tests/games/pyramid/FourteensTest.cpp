// Fourteen Out and Juvenile: the same pair rule on one pack and on two.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "games/pyramid/FourteenOutClass.h"
#include "games/pyramid/JuvenileClass.h"
#include "games/pyramid/PairingGame.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using namespace pyramid_test;

namespace {

// One game's expected figures. Each test below runs once per Variant, so a rule that differs
// between the two games needs a field here rather than a branch in a test.
struct Variant {
  const char* name;
  // Cards in each tableau pile, in pile order. Its size is also the expected number of tableau
  // piles.
  std::vector<int> dealt;
  // Layout with 56 x 76 cards on 700 pixels: the left margin, the second row's top and
  // the discard pile's left edge; the first pile of the second row.
  int left, secondRow, discardX;
  // Counted from 1, like the "t7" names that are built from it.
  int secondRowFirst;
  int narrowWidth;  // the widest table that puts the block 5 pixels in
};

// googletest finds this by argument lookup, so it must stay in Variant's namespace. A failure then
// names the game.
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

// PairsTest already derives from ::testing::Test, so only the parameter interface is added. Typing
// the game as PairingGame lets one fixture drive both classes.
class FourteensTest : public PairsTest<PairingGame>, public ::testing::WithParamInterface<Variant> {
 protected:
  // googletest sets the parameter before it builds the fixture, so GetParam() is usable here. The
  // name picks the game to deal and the statistics that Wins() reads.
  FourteensTest() : PairsTest(GetParam().name) {}
  void SetUp() override { Deal(1); }
  // One point down for each card in the deck: -52 with one pack, -104 with two.
  int StartingScore() { return -h.Table().mDeck->Count(); }
};

TEST_P(FourteensTest, DealsEveryCardFaceUpPileByPile) {
  const Variant& v = GetParam();
  ASSERT_EQ(game->Tableau().size(), v.dealt.size());
  // A second deck, shuffled with the number SetUp dealt, gives the expected order. Drawing from it
  // in step with the piles shows that each pile is filled completely before the next.
  DeckClass deck(h.Table().mDeck->Count() / 52, 1);
  deck.Shuffle(1);
  for (size_t k = 0; k < v.dealt.size(); ++k) {
    SCOPED_TRACE(k + 1);
    StackClass* pile = game->Tableau()[k];
    EXPECT_EQ(pile->mStackID, static_cast<int>(k));
    EXPECT_EQ(pile->GetNumCards(kFaceUp), v.dealt[k]);
    EXPECT_EQ(pile->GetNumCards(kFaceDown), 0);
    EXPECT_EQ(TableHarness::PlaceholderShown(pile), 18);
    EXPECT_EQ(pile->mFaceUpDisplaceY, 0.26);
    EXPECT_EQ(pile->mHelpText, "Tableau: Remove cards in pairs totaling 14.");
    for (const CardClass* card : TableHarness::Cards(pile)) {
      const CardClass* drawn = deck.DrawCard();  // face down, as the shuffle leaves it
      ASSERT_NE(drawn, nullptr);
      // The two cards belong to different decks, so they are compared by rank and suit, not by
      // address.
      EXPECT_EQ(card->mRank * 10 + card->mSuit, drawn->mRank * 10 + drawn->mSuit);
    }
  }
  // Nothing is left to draw, so the tableau took the whole deck.
  EXPECT_EQ(deck.DrawCard(), nullptr);
  EXPECT_EQ(game->Discard()->mStackID, static_cast<int>(v.dealt.size()));
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Discard()), 14);
  EXPECT_EQ(game->Discard()->mFaceUpDisplaceY, 0.0);
  EXPECT_EQ(game->Discard()->mHelpText, "Discard: Holds discarded cards.");
  EXPECT_TRUE(game->Discard()->IsEmpty());
  // The tableau and the discard pile are the only stacks. With no stock, the stock text below
  // stays empty.
  EXPECT_EQ(h.Table().mStacks.size(), v.dealt.size() + 1);
  EXPECT_EQ(Score(), StartingScore());
  EXPECT_TRUE(h.Window().mStockText.isEmpty());
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
}

TEST_P(FourteensTest, LaysTwoRowsAndTheDiscardPile) {
  const Variant& v = GetParam();
  // The cases keep bare char pointers, so these strings must outlive the ExpectLayout call.
  const std::string last = "t" + std::to_string(v.dealt.size());
  const std::string second = "t" + std::to_string(v.secondRowFirst);
  // The last pile of Fourteen Out stands at 140 + 56 * (12 - 7) = 420. On a 300 pixel table the
  // margin stays at 5 and the discard pile keeps its distance: 504 - 140 + 5 = 369.
  ExpectLayout({{2, 700, "t1", v.left, 5},
                {2, 700, "t2", v.left + 56, 5},
                {2, 700, second.c_str(), v.left, v.secondRow},
                {2, 700, last.c_str(), v.left + 56 * (static_cast<int>(v.dealt.size()) - v.secondRowFirst), v.secondRow},
                {2, 700, "discard", v.discardX, 5},
                {2, v.narrowWidth, "t1", 5, 5},
                {2, v.narrowWidth + 2, "t1", 6, 5},
                {2, 300, "t1", 5, 5},
                {2, 300, "discard", v.discardX - v.left + 5, 5}});
}

TEST_P(FourteensTest, TopCardsTotallingFourteenLeaveAsAPair) {
  // Each pair earns 6 points. Arrange sends the cards it replaces to the last tableau pile, so no
  // case may name that pile.
  ExpectPairs(1, 6,
              {{"t1=9D t2=5H", "t1", "t2", true},
               {"t1=9D t2=5H", "t2", "t1", true},
               {"t1=KS t2=AH", "t1", "t2", true},
               {"t1=KS t2=AH", "t2", "t1", true},
               {"t1=7S t4=7H", "t1", "t4", true},
               {"t3=6C t8=8D", "t8", "t3", true},  // between the rows
               {"t1=QS t2=QH", "t1", "t2", false},  // 24
               {"t1=6S t2=7H", "t1", "t2", false},  // 13
               {"t1=7H 7S", "t1", "t1", false},     // never with the card beneath
               {"t1=AH KS t2=3D", "t1", "t1", false},
               {"t1=KS t2=", "t1", "t2", false},  // an empty pile
               {"t1=KS", "t1", "discard", false}});
}

TEST_P(FourteensTest, AReleaseOverTwoPilesTriesTheLargerOverlapFirstThenTheOther) {
  // The card is released a third of its width right of t2, so it covers more of t2 than of t3. In
  // the first case 7 + 12 is refused on t2, then 7 + 7 pairs on t3.
  ExpectOverlapDrops(1, {{"t2=QS t3=7H t6=7S", "t6", "t2", "7S 7H"},
                         {"t2=7H t3=QS t6=7S", "t6", "t2", "7S 7H"},
                         {"t2=7H 7S t3=7D", "t2", "t2", "7S 7D"},
                         {"t2=QS t3=QD t6=7S", "t6", "t2", ""}});
}

TEST_P(FourteensTest, OnlyATopCardIsPickedUp) {
  Arrange("t1=7H 9S 5D");
  const std::vector<CardClass*> cards = TableHarness::Cards(TableauPile(1));
  for (const CardClass* card : cards) {
    const QPoint at = h.PointOnCard(card);
    h.Press(at);
    // Two pixels are enough to lift a card, yet the release leaves it over its own pile, so every
    // round starts from the same position.
    h.Drag(at + QPoint(0, 2));
    EXPECT_EQ(h.Table().mDragStack != nullptr, card == cards.back()) << TableHarness::CardName(card).toStdString();
    h.Release(at + QPoint(0, 2));
  }
  h.Click(h.PointOnPile(game->Discard()));
  EXPECT_TRUE(game->mUndo.empty());
}

TEST_P(FourteensTest, NothingMovesByItselfOrByADoubleClick) {
  h.Prefs().SetAlwaysAutoPlay(true);
  // An Ace and a King total 14, so a pair is there to be taken if anything played by itself.
  Arrange("t1=AH t2=KS");
  const QString before = h.TableText();
  h.DoubleClick(h.PointOnPile(TableauPile(1)));
  h.RightClick(h.PointOnPile(TableauPile(2)));
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_TRUE(game->mStarted);
  // A pair made with automatic play on stays a single step.
  h.DragCard(TableauPile(1)->mTopCard, TableauPile(2));
  EXPECT_EQ(game->mUndo.size(), 1u);
  EXPECT_EQ(Moves(), 1);
}

TEST_P(FourteensTest, ASavedGameComesBackAsItWas) {
  h.Prefs().SetShowGameLoadedMessage(false);
  Arrange("t1=9D t2=5H");
  h.DragCard(TableauPile(1)->mTopCard, TableauPile(2));
  const QString position = h.TableText();
  const int score = Score();
  h.Table().SaveGame();
  // Asks for another deal, but the saved game comes back in its place.
  Deal(9);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), score);
  // The undo steps are saved too, so the pair can still be taken back after loading.
  h.Table().GameUndo();
  EXPECT_EQ(Count(game->Discard()), 0);
}

// 4 + 10 = 14. All other cards are moved to the discard pile first, so this pair is the last to
// leave.
TEST_P(FourteensTest, TheLastPairWinsOnce) { ExpectWinsOnce(1, {{"t1=4C t3=10D", "t1", "t3"}}); }

// Two rows of six piles, 52 cards in all.
const std::vector<int> kFourteenOutPiles{5, 5, 4, 4, 4, 4, 5, 5, 4, 4, 4, 4};
// Two rows of nine, each with eight piles of 6 and one of 4: 52 cards a row, 104 in all.
const std::vector<int> kJuvenilePiles{6, 6, 6, 6, 6, 6, 6, 6, 4, 6, 6, 6, 6, 6, 6, 6, 6, 4};

// Fourteen Out: 7.5 cards wide, (700 - 420) / 2 = 140; the second row 2.2 cards down.
// Juvenile: centred as 11.5 cards wide, (700 - 644) / 2 = 28; the second row 2.5 down.
INSTANTIATE_TEST_SUITE_P(Games, FourteensTest,
                         ::testing::Values(Variant{"Fourteen Out", kFourteenOutPiles, 140, 172, 504, 7, 430},
                                           Variant{"Juvenile", kJuvenilePiles, 28, 195, 560, 10, 654}),
                         [](const auto& info) { return std::string(info.param.dealt.size() == 12 ? "FourteenOut" : "Juvenile"); });

}  // namespace
