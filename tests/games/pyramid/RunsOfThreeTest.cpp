/*
 * Runs one set of tests over two games that share RunsOfThreeGame, once for each Variant listed at
 * the end. The fixture passes the variant's name to GameTest and deals game 1, so a test starts
 * from a known layout. Tests lay chosen cards with Top and Put, click through the harness, and
 * check piles, score, moves and undo entries. A text snapshot of the table shows that a refused or
 * undone press changed nothing.
 */
#include <gtest/gtest.h>

#include "games/pyramid/RunsOfThreeGame.h"
#include "games/pyramid/TripleAllianceClass.h"
#include "games/pyramid/TripletsClass.h"
#include "tests/games/pyramid/PyramidTestSupport.h"

using namespace pyramid_test;

namespace {

// What tells the two games apart; everything else is tested on both alike.
struct Variant {
  const char* name;
  int decks;
  // Both deals use up the cards: 16 * 6 + 2 * 4 = 104 for two decks and 16 * 3 + 2 * 2 = 52 for
  // one.
  int dealtToFirstSixteen;
  int dealtToLastTwo;
  // The expected top of the second row is 5 pixels plus 2.5 card heights with two decks (5 + 135 =
  // 140) and 2.2 with one, the fraction dropped (5 + 118.8 gives 123).
  int secondRowSmall;   // 40 x 54 cards
  int secondRowMedium;  // 56 x 76 cards
  int secondRowLarge;   // 71 x 96 cards
  // Whole runs only: 102 is 34 runs and leaves 2 of 104 cards over, 51 is 17 runs and leaves 1 of
  // 52.
  int winningDiscards;
  int pointsPerCard;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class RunsOfThreeTest : public GameTest<RunsOfThreeGame>, public ::testing::WithParamInterface<Variant> {
 protected:
  RunsOfThreeTest() : GameTest(GetParam().name) {}
  void SetUp() override { Deal(1); }
  int StartingScore() const { return -52 * GetParam().decks; }
  // Lays the card on top of tableau pile n (taken from wherever it lies).
  void Top(int n, const char* card) { Put(TableauPile(n), card); }
  void Press(int n) { h.Click(h.PointOnPile(TableauPile(n))); }
};

TEST_P(RunsOfThreeTest, DealsEveryCardFaceUpToEighteenPiles) {
  const Variant& v = GetParam();
  for (int n = 1; n <= 18; ++n) {
    StackClass* pile = TableauPile(n);
    EXPECT_EQ(pile->GetNumCards(kFaceUp), n <= 16 ? v.dealtToFirstSixteen : v.dealtToLastTwo) << n;
    EXPECT_EQ(pile->GetNumCards(kFaceDown), 0);
    EXPECT_EQ(pile->mStackID, n - 1);
    EXPECT_EQ(TableHarness::PlaceholderShown(pile), 18);
    EXPECT_EQ(pile->mFaceUpDisplaceY, 0.26);
    EXPECT_EQ(pile->mHelpText, "Tableau: End cards available for play into builder space.");
  }
  EXPECT_EQ(game->Discard()->mStackID, 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Discard()), 14);
  EXPECT_EQ(game->Discard()->mFaceUpDisplaceY, 0.0);
  EXPECT_EQ(game->Discard()->mHelpText, "Discard: Holds discarded cards.");
  EXPECT_EQ(game->Builder()->mStackID, 19);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Builder()), 0);
  EXPECT_EQ(game->Builder()->mFaceUpDisplaceY, 0.26);
  EXPECT_EQ(game->Builder()->mHelpText,
            "Builder: Build 3 cards downward consecutively, regardless of suit or color.");
  EXPECT_TRUE(game->Builder()->IsEmpty() && game->Discard()->IsEmpty());
  EXPECT_EQ(h.Table().mDeck->DrawCard(), nullptr);  // the whole deck is dealt
  EXPECT_TRUE(h.Window().mRulesText.startsWith(QStringLiteral("<b>Object</b>")));
  EXPECT_FALSE(h.Window().mRulesText.contains(QStringLiteral("colour")));  // spelled as the builder's own text

  const QString first = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), first);
}

TEST_P(RunsOfThreeTest, LaysElevenColumnsInTwoRows) {
  const Variant& v = GetParam();
  // Eleven columns of 40 pixels take 440, so the left margin is (700 - 440) / 2 = 130 and pile 11
  // starts at 130 + 10 * 40 = 530. The margin stops at 5: width 452 gives 6, 450 gives 5, and at
  // 300 the block runs past the edge, with pile 20 at 5 + 400 = 405.
  const struct {
    int size, width;
    int pile;  // 1 to 18; 19 the builder, 20 the discard pile
    int x, y;
  } cases[] = {{1, 700, 1, 130, 5},           {1, 700, 11, 530, 5},          {1, 700, 12, 130, v.secondRowSmall},
               {1, 700, 18, 370, v.secondRowSmall}, {1, 700, 19, 450, v.secondRowSmall},
               {1, 700, 20, 530, v.secondRowSmall}, {2, 700, 12, 42, v.secondRowMedium},
               {3, 700, 12, 5, v.secondRowLarge},   {1, 452, 1, 6, 5},  {1, 450, 1, 5, 5}, {1, 300, 20, 405, v.secondRowSmall}};
  for (const auto& c : cases) {
    SCOPED_TRACE("pile " + std::to_string(c.pile) + " at size " + std::to_string(c.size) + ", width " +
                 std::to_string(c.width));
    h.Table().Event_Resize(c.width, 500);
    h.Table().ChangeCardSize(c.size);
    const StackClass* pile = c.pile == 19 ? game->Builder() : c.pile == 20 ? game->Discard() : TableauPile(c.pile);
    EXPECT_EQ(QPoint(pile->mPosX, pile->mPosY), QPoint(c.x, c.y));
  }
}

TEST_P(RunsOfThreeTest, TheBuilderTakesTheNextLowerRankInAnySuit) {
  // An empty builder takes a King or an Ace alike. A King may follow an Ace, so a run can wrap
  // round, but an Ace may not follow a King.
  const struct {
    const char* builder;
    const char* card;
    bool taken;
  } cases[] = {{"", "KH", true},   {"", "AH", true},    {"5S", "4H", true},  {"5S", "6H", false}, {"5S", "5H", false},
               {"AS", "KH", true}, {"KS", "QH", true},  {"KS", "AH", false}, {"3S 2S", "AH", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on [" + c.builder + "]");
    Deal(1);
    Put(game->Builder(), c.builder);
    Top(1, c.card);
    CardClass* card = TableauPile(1)->mTopCard;
    const QString before = h.TableText();
    const int built = Count(game->Builder());
    Press(1);
    if (c.taken) {
      // In the 3S 2S case the Ace completes the run, so it is found at the bottom of the discard
      // pile rather than on the builder. The deal before each case empties that pile, which keeps
      // the total at built + 1 either way.
      EXPECT_TRUE(game->Builder()->mTopCard == card || game->Discard()->mBottomCard == card);
      EXPECT_EQ(Count(game->Builder()) + Count(game->Discard()), built + 1);
      EXPECT_EQ(Moves(), 1);
      h.Table().GameUndo();
    }
    EXPECT_EQ(h.TableText(), before);
  }
}

TEST_P(RunsOfThreeTest, TheThirdCardOfARunSendsAllThreeToTheDiscardPile) {
  const Variant& v = GetParam();
  Top(1, "2S");
  Top(2, "AD");
  Top(3, "KH");
  CardClass* king = TableauPile(3)->mTopCard;
  Press(1);
  Press(2);
  EXPECT_EQ(Text(game->Builder()), "2S AD");
  EXPECT_EQ(Score(), StartingScore());  // building alone earns nothing
  const QString built = h.TableText();
  Press(3);
  EXPECT_TRUE(game->Builder()->IsEmpty());
  EXPECT_EQ(Text(game->Discard()), "KH AD 2S");
  EXPECT_EQ(Moves(), 3);
  EXPECT_EQ(Score(), StartingScore() + 3 * v.pointsPerCard);
  // One undo takes back the third card and the clearing of the builder together: three moves
  // become two, and the run's points go, 12 with two decks or 9 with one.
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), built);
  EXPECT_EQ(TableauPile(3)->mTopCard, king);
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Score(), StartingScore());
}

TEST_P(RunsOfThreeTest, OnlyAPressOnAnEndCardPlays) {
  Put(game->Builder(), "5S");
  Top(1, "4H");
  Top(2, "4C");
  Top(3, "4D");
  Top(3, "9S");
  const QString before = h.TableText();
  CardClass* covered = TableauPile(3)->mTopCard;
  for (CardClass* c = TableauPile(3)->mBottomCard; c->mNextCard; c = c->mNextCard) covered = c;
  h.Click(h.PointOnCard(covered));  // the covered 4D
  h.Click(h.PointOnPile(game->Builder()));
  h.Click(h.PointOnPile(game->Discard()));
  h.DragTo(h.PointOnPile(TableauPile(3)), h.PointOnPile(game->Builder()));  // nothing is ever dragged
  // The 4H and 4C would both fit on the 5S, so an unchanged table shows that neither a right click
  // nor automatic play presses for the player.
  h.RightClick(h.PointOnPile(TableauPile(1)));
  h.Prefs().SetAlwaysAutoPlay(true);
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());

  // On the edge two neighbours share, the lower-numbered pile takes the press.
  const StackClass* first = TableauPile(1);
  h.Click(QPoint(TableauPile(2)->mPosX, first->mTopCard->mPosY + 5));
  EXPECT_EQ(Text(game->Builder()), "5S 4H");
}

TEST_P(RunsOfThreeTest, ADoubleClickIsJustTwoPresses) {
  Put(game->Builder(), "5S");
  Top(1, "3D");
  Top(1, "4H");
  // The first press plays the 4H and uncovers the 3D, which the second press plays to complete the
  // run.
  h.DoubleClick(h.PointOnPile(TableauPile(1)));
  EXPECT_EQ(Text(game->Discard()), "3D 4H 5S");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(game->mUndo.size(), 2u);
}

// Cards leave only through the builder: a free Ace never goes to the empty discard pile.
TEST_P(RunsOfThreeTest, AnAceTheBuilderRefusesStaysOnADoubleClickAndOnAutomaticPlay) {
  h.Prefs().SetAlwaysAutoPlay(true);
  Put(game->Builder(), "5S");
  Top(1, "AH");
  const QString before = h.TableText();
  h.DoubleClick(h.PointOnPile(TableauPile(1)));
  h.RightClick(h.PointOnPile(TableauPile(1)));
  h.Table().GameAutoPlay();
  EXPECT_EQ(h.TableText(), before);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_EQ(Moves(), 0);
}

TEST_P(RunsOfThreeTest, ASavedGameComesBackAsItWas) {
  h.Prefs().SetShowGameLoadedMessage(false);
  Top(1, "QS");
  Press(1);
  const QString position = h.TableText();
  h.Table().SaveGame();
  Deal(9);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Moves(), 1);
}

TEST_P(RunsOfThreeTest, TheLastRunWinsOnce) {
  const Variant& v = GetParam();
  // Start with every card on the discard pile, since Top takes its cards from wherever they lie.
  // Four or five come out again, leaving 52 - 4 = 48 or 104 - 5 = 99, three short of the winning
  // count.
  PutAllBut(game->Discard(), {});
  Top(1, "2S");
  Top(2, "AD");
  Top(3, "KH");
  Top(4, "QH");
  if (v.decks == 2) Top(5, "JD");
  ASSERT_EQ(Count(game->Discard()), v.winningDiscards - 3);
  const int wins = Wins();
  Press(1);
  Press(2);
  EXPECT_FALSE(game->mWon);
  Press(3);
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(Wins(), wins + 1);
  EXPECT_EQ(h.DialogMessages().last(), QStringLiteral("You won ") + QString::fromLatin1(v.name) + "!");
  Press(4);
  EXPECT_EQ(Wins(), wins + 1);
}

// Test names may not contain spaces, so the suffix is spelled out here rather than taken from the
// variant's name.
INSTANTIATE_TEST_SUITE_P(Games, RunsOfThreeTest,
                         ::testing::Values(Variant{"Triple Alliance", 2, 6, 4, 140, 195, 245, 102, 4},
                                           Variant{"Triplets", 1, 3, 2, 123, 172, 216, 51, 3}),
                         [](const auto& info) { return std::string(info.param.decks == 2 ? "TripleAlliance" : "Triplets"); });

}  // namespace
