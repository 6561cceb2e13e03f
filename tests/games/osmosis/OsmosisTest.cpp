#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

#include "games/osmosis/OsmosisGame.h"
#include "tests/harness/GameTable.h"

namespace {

const QString kOsmosis = QStringLiteral("Osmosis");
const QString kPeek = QStringLiteral("Peek");
const QString kAssimilation = QStringLiteral("Assimilation");

using game_test::Text;

class OsmosisTest : public ::testing::Test, public game_test::GameTable {
 protected:
  void Deal(const QString& name, int number = 7) { GameTable::Deal(name, number); }
  StackClass* R(int k) const { return game->Reserves()[static_cast<size_t>(k - 1)]; }
  StackClass* Fan() const { return dynamic_cast<OsmosisGame*>(game)->Fan(); }

  // The named piles get their cards; the rest lie face down under the last reserve,
  // whose top card is then turned up (the stock stays as named).
  void LayOut(const std::vector<std::pair<StackClass*, QString>>& piles) {
    for (CardClass* card : TableHarness::Arrange(piles)) TableHarness::PutOn(R(4), card, kFaceDown);
    if (R(4)->mTopCard) R(4)->mTopCard->mFace = kFaceUp;
    h.Table().Draw(true);
  }
  void Press(const StackClass* pile) { h.Click(h.PointOnPile(pile)); }
  int PointsACard() const { return game->mName == kAssimilation ? 4 : 5; }
};

// --- The deal and the piles

TEST_F(OsmosisTest, DealsFourReservesABaseCardAndTheStock) {
  struct Case {
    QString name;
    const char* reserves;  // '|' between
    int foundationPicture;
    const char* reserveHelp;
  } cases[] = {
      // Deal 7 draws 7C 2D KH 10D 9C 8H JC 4D 7H AC 4H 4C 5D AS 9H 3C 8C 3S ...
      {kOsmosis, "[7C] [2D] [KH] 10D|[9C] [8H] [JC] 4D|[7H] [AC] [4H] 4C|[5D] [AS] [9H] 3C", 8,
       "Reserve: Top card available for play."},
      {kPeek, "7C 2D KH 10D|9C 8H JC 4D|7H AC 4H 4C|5D AS 9H 3C", 8, "Reserve: End card available for play."},
      {kAssimilation, "7C 2D KH 10D|9C 8H JC 4D|7H AC 4H 4C|5D AS 9H 3C", 0, "Reserve: End card available for play."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    Deal(c.name);
    QStringList reserves;
    for (int k = 1; k <= 4; ++k) reserves << Text(R(k));
    EXPECT_EQ(reserves.join('|'), c.reserves);
    EXPECT_EQ(Text(F(1)), "8C");
    EXPECT_EQ(Stock()->GetNumCards(kFaceDown), 35);
    EXPECT_EQ(TableHarness::CardName(Stock()->mTopCard), "[JS]");
    EXPECT_TRUE(Waste()->IsEmpty());
    EXPECT_TRUE(Fan()->IsEmpty());
    EXPECT_EQ(h.Window().mStockText, "35");
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Score(), -52);
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(TableHarness::PlaceholderShown(F(k)), c.foundationPicture) << k;
    EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 17);
    EXPECT_EQ(TableHarness::PlaceholderShown(Waste()), 14);
    EXPECT_EQ(TableHarness::PlaceholderShown(R(1)), 18);
    // Stack IDs: foundations 0-3, reserves 4-7, stock 8, waste pile 9, fan 10.
    ASSERT_EQ(h.Table().mStacks.size(), 11u);
    EXPECT_EQ(R(1)->mStackID, 4);
    EXPECT_EQ(Stock()->mStackID, 8);
    EXPECT_EQ(Waste()->mStackID, 9);
    EXPECT_EQ(Fan()->mStackID, 10);
    EXPECT_EQ(F(1)->mHelpText, "Foundation: Builds in suit, order is ignored.");
    EXPECT_EQ(R(1)->mHelpText, c.reserveHelp);
    EXPECT_EQ(Stock()->mHelpText, "Stock: Deals 3 cards to the waste pile. Redeals allowed.");
    EXPECT_EQ(Waste()->mHelpText, "Waste: Holds cards dealt from stock.");
    EXPECT_EQ(Fan()->mHelpText, "Waste: Holds cards dealt from stock.");
    // Undo, restart and load rebuild the piles: the pictures come back with them.
    ASSERT_TRUE(h.Table().Restore());
    EXPECT_EQ(TableHarness::PlaceholderShown(F(4)), c.foundationPicture);
  }
}

// Positions for the harness's medium cards (56 x 76) on a table 700 wide.
TEST_F(OsmosisTest, PilesLieInFourRowsWithTheStockTopRight) {
  struct Case {
    QString name;
    int left, foundation, waste, stock;
  } cases[] = {
      {kOsmosis, 140, 212, 420, 504},  // (700 - 7.5 x 56) / 2; foundations 1.3 cards in
      {kPeek, 98, 210, 462, 546},      // (700 - 9 x 56) / 2
      {kAssimilation, 98, 210, 462, 546},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    Deal(c.name);
    h.Table().ChangeCardSize(2);
    h.Table().Event_Resize(700, 500);
    game->SetStackPositions();
    const int rows[] = {5, 88, 172, 255};
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(R(k)->mPosX, c.left);
      EXPECT_EQ(R(k)->mPosY, rows[k - 1]);
      EXPECT_EQ(F(k)->mPosX, c.foundation);
      EXPECT_EQ(F(k)->mPosY, rows[k - 1]);
    }
    EXPECT_EQ(Waste()->mPosX, c.waste);
    EXPECT_EQ(Fan()->mPosX, c.waste);
    EXPECT_EQ(Stock()->mPosX, c.stock);
    EXPECT_EQ(Stock()->mPosY, 5);
    h.Table().Event_Resize(400, 500);
    game->SetStackPositions();
    EXPECT_EQ(R(1)->mPosX, 5);
  }
}

// At the catalogue's medium cards the three games lie whole on the table, the rules
// sidebar open or closed.
TEST_F(OsmosisTest, LiesOnTheTable) {
  for (const QString& name : {kOsmosis, kPeek, kAssimilation}) {
    SCOPED_TRACE(name.toStdString());
    ExpectLiesOnTheTable(name, true);
  }
}

// --- The foundations

struct RuleCase {
  const char* foundations[4];
  const char* card;  // the end card of the first reserve
  int to;            // the foundation it goes to, 0 when none takes it
};

class FoundationRuleTest : public OsmosisTest {
 protected:
  void Check(const QString& name, std::initializer_list<RuleCase> cases) {
    for (const RuleCase& c : cases) {
      SCOPED_TRACE(name.toStdString() + ": " + c.card + " on " + c.foundations[0] + "|" + c.foundations[1] + "|" +
                   c.foundations[2] + "|" + c.foundations[3]);
      Deal(name);
      std::vector<std::pair<StackClass*, QString>> piles{{R(1), QString::fromLatin1(c.card)}};
      for (int k = 1; k <= 4; ++k) piles.emplace_back(F(k), QString::fromLatin1(c.foundations[k - 1]));
      LayOut(piles);
      const int score = Score();
      Press(R(1));
      if (c.to)
        EXPECT_EQ(TableHarness::CardName(F(c.to)->mTopCard), c.card);
      else
        EXPECT_EQ(Text(R(1)), c.card);
      EXPECT_EQ(Undos(), c.to ? 1u : 0u);
      EXPECT_EQ(Moves(), c.to ? 1 : 0);
      EXPECT_EQ(Score(), score + (c.to ? PointsACard() : 0));
    }
  }
};

// Osmosis and Peek: the other cards of the base rank found the foundations in turn, each
// taking that card's suit; a foundation after the first takes a rank only once it lies on
// the one before.
TEST_F(FoundationRuleTest, TheBaseRankFoundsTheFoundationsInTurn) {
  for (const QString& name : {kOsmosis, kPeek}) {
    Check(name, {
                    {{"8C", "", "", ""}, "8H", 2},
                    {{"8C", "8H", "", ""}, "8D", 3},
                    {{"8C", "8H", "8D", ""}, "8S", 4},
                    {{"8C 9C", "", "", ""}, "2C", 1},  // any club, in any order
                    {{"8C", "8H", "", ""}, "5D", 0},   // no diamond foundation yet
                    {{"8C", "", "", ""}, "3H", 0},
                    {{"8C 5C", "8H", "8D", ""}, "5D", 0},  // no 5 on the foundation before
                    {{"8C 5C", "8H", "8D", ""}, "5H", 2},
                    {{"8C 5C", "8H 5H", "8D", ""}, "5D", 3},
                });
  }
}

// Assimilation: the first empty foundation is founded by any card whose suit has none
// yet, its rank on the foundation before; the empty foundations show no rank.
TEST_F(FoundationRuleTest, AnyRankFoundsAFoundationInAssimilation) {
  Check(kAssimilation, {
                           {{"5S", "", "", ""}, "KS", 1},
                           {{"5S 9S", "", "", ""}, "2S", 1},
                           {{"5S", "", "", ""}, "5D", 2},
                           {{"5S", "", "", ""}, "6D", 0},
                           {{"5S 9S", "9H", "", ""}, "5H", 2},
                           {{"5S 9S", "9H", "", ""}, "9D", 3},
                           {{"5S 9S", "9H", "", ""}, "5D", 0},
                           {{"5S 9S", "9H", "9D", ""}, "5D", 0},
                           {{"5S 9S", "9H 5H", "9D", ""}, "5D", 3},
                       });
}

// --- Presses

// A press anywhere on a pile plays its top card; a reserve's card under it turns up, so
// a double click (two presses) can play both. Nothing is ever lifted; a press that plays
// nothing leaves no undo step, and one on a foundation or with the right button does
// nothing.
TEST_F(OsmosisTest, PressesPlayTopCards) {
  Deal(kOsmosis);
  LayOut({{F(1), "8C"}, {R(1), "[7C] [8D] 8H"}, {R(2), "[2D] 4D"}});
  h.DoubleClick(h.PointOnPile(R(1)));
  EXPECT_EQ(Text(F(2)), "8H");
  EXPECT_EQ(Text(F(3)), "8D");
  EXPECT_EQ(Text(R(1)), "7C");
  EXPECT_EQ(Moves(), 2);
  EXPECT_EQ(Undos(), 2u);
  Press(R(2));
  EXPECT_EQ(h.Lifted(R(2)->mTopCard), 0);
  Press(F(2));
  h.RightClick(h.PointOnPile(R(1)));
  EXPECT_EQ(Text(R(2)), "[2D] 4D");
  EXPECT_EQ(Text(R(1)), "7C");
  EXPECT_EQ(Undos(), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(R(1)), "[7C] 8D");
  EXPECT_EQ(Text(F(3)), "");
}

// With click lock on, every press still plays.
TEST_F(OsmosisTest, ClickLockChangesNothing) {
  h.Prefs().SetUseClickLock(true);
  Deal(kPeek);
  LayOut({{F(1), "8C"}, {R(1), "9C"}, {R(2), "10C"}});
  Press(R(1));
  Press(R(2));
  EXPECT_EQ(Text(F(1)), "8C 9C 10C");
}

// --- The stock, the fan and the waste pile

TEST_F(OsmosisTest, TheStockDealsThreeIntoTheFanAndTurnsOverWithoutEnd) {
  Deal(kPeek);
  LayOut({{F(1), "8S"}, {Stock(), "[KD] [QD] [JD] [10D] [9D]"}});
  Press(Stock());
  EXPECT_EQ(Text(Fan()), "9D 10D JD");
  EXPECT_EQ(h.Window().mStockText, "2");
  EXPECT_EQ(Moves(), 1);
  Press(Stock());  // the last two; the first three go under the fan
  EXPECT_EQ(Text(Waste()), "9D 10D JD");
  EXPECT_EQ(Text(Fan()), "QD KD");
  EXPECT_EQ(h.Window().mStockText, "0");
  EXPECT_EQ(Moves(), 2);
  // The empty stock takes everything back, to be dealt in the same order: no move.
  for (int pass = 0; pass < 3; ++pass) {
    Press(Stock());
    EXPECT_EQ(Text(Stock()), "[KD] [QD] [JD] [10D] [9D]");
    EXPECT_TRUE(Waste()->IsEmpty());
    EXPECT_TRUE(Fan()->IsEmpty());
    EXPECT_EQ(h.Window().mStockText, "5");
    EXPECT_EQ(Moves(), 2 + 2 * pass);
    EXPECT_EQ(Undos(), 3u + 3 * pass);
    Press(Stock());
    Press(Stock());
  }
  h.Table().GameUndo();
  EXPECT_EQ(Text(Fan()), "9D 10D JD");
  // With the stock and the waste pile empty, the fan's cards stay where they are.
  LayOut({{F(1), "8S"}, {Fan(), "QD KD"}});
  const size_t steps = Undos();
  Press(Stock());
  EXPECT_EQ(Text(Fan()), "QD KD");
  EXPECT_EQ(Undos(), steps);
  EXPECT_EQ(h.Window().mStockText, "0");
}

// Only the fan's top card plays, pressed anywhere on the fan; once the fan is empty the
// waste pile's top card plays from the same place.
TEST_F(OsmosisTest, TheFanThenTheWastePilePlay) {
  Deal(kPeek);
  LayOut({{F(1), "8S"}, {Waste(), "5D 4S"}, {Fan(), "6H 3S"}, {Stock(), "[2D]"}});
  h.Click(h.PointOnCard(Fan()->mBottomCard));
  EXPECT_EQ(Text(F(1)), "8S 3S");
  EXPECT_EQ(Text(Fan()), "6H");
  Press(Fan());  // 6H has no foundation
  EXPECT_EQ(Text(Fan()), "6H");
  LayOut({{F(1), "8S"}, {Waste(), "5D 4S"}, {Fan(), "3S"}});
  const QPoint at = h.PointOnPile(Fan());
  h.Click(at);
  h.Click(at);
  EXPECT_EQ(Text(F(1)), "8S 3S 4S");
  EXPECT_EQ(Text(Waste()), "5D");
}

// --- Automatic play

// After every release when the player asks for it: the reserves in order, then the fan
// or the waste pile, each pass starting again from the first reserve; the stock never.
TEST_F(OsmosisTest, AutomaticPlayFollowsEveryPressWhenAskedFor) {
  h.Prefs().SetAlwaysAutoPlay(true);
  Deal(kPeek);
  LayOut({{F(1), "8S"}, {R(1), "3S 9S"}, {R(2), "8H"}, {R(3), "4S 10S"}, {Fan(), "3H 5H"}, {Stock(), "[2S]"}});
  Press(R(1));  // 9S; then 3S, 8H, 10S, 4S in passes
  EXPECT_EQ(Text(F(1)), "8S 9S 3S 10S 4S");
  EXPECT_EQ(Text(F(2)), "8H");
  EXPECT_EQ(Text(Fan()), "3H 5H");  // no 5 on the foundation before
  EXPECT_EQ(Text(Stock()), "[2S]");
  EXPECT_EQ(Undos(), 2u);  // the press, then the run
  EXPECT_EQ(Score(), -52 + 5 * 5);
  h.Table().GameUndo();
  EXPECT_EQ(Text(F(1)), "8S 9S");
  EXPECT_EQ(Text(R(3)), "4S 10S");
  // A run that plays nothing leaves no step, but starts the game.
  h.Prefs().SetAlwaysAutoPlay(false);
  LayOut({{F(1), "8S"}, {R(1), "3D"}});
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_EQ(Undos(), 1u);
  EXPECT_TRUE(game->mStarted);
}

// --- Saving and the win

TEST_F(OsmosisTest, ASavedGameComesBackAsItWas) {
  for (const QString& name : {kOsmosis, kPeek, kAssimilation}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    Press(Stock());
    Press(Stock());
    Press(R(4));
    h.ExpectSavedGameRestores();
    game = h.Game<PatienceGame>();
    EXPECT_EQ(h.Window().mStockText, "29");
    EXPECT_EQ(TableHarness::PlaceholderShown(F(4)), name == kAssimilation ? 0 : 8);
    h.Table().GameUndo();
    h.Table().GameUndo();
    EXPECT_EQ(h.Window().mStockText, "32");
  }
}

TEST_F(OsmosisTest, TheLastCardWinsOnce) {
  for (const QString& name : {kOsmosis, kPeek, kAssimilation}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    QStringList suits[4];
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
      for (int s = 0; s < 4; ++s) suits[s] << QString::fromLatin1(rank) + "CHDS"[s];
    suits[0].move(7, 0);  // the base card 8C first
    suits[3].removeLast();
    TableHarness::Arrange({{F(1), suits[0].join(' ')}, {F(2), suits[1].join(' ')}, {F(3), suits[2].join(' ')},
                           {F(4), suits[3].join(' ')}, {R(2), "KS"}});
    h.Table().Draw(true);
    Press(R(2));
    ExpectWonOnce();
  }
}

}  // namespace
