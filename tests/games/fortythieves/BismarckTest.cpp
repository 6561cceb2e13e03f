// Bismarck: twelve open columns, runs in suit, two-card fills of empty columns and one
// redeal, played through the table on fixed deal numbers.
#include <gtest/gtest.h>

#include "tests/games/fortythieves/FortyThievesTestSupport.h"

using namespace ftt;

namespace {

const QString kStockHelp = QStringLiteral("Stock: Deals 1 card to the waste pile. %1 of 1 redeals left.");
const QString kTwoCards = QStringLiteral("Empty tableau spaces must be filled with sequences of two cards.");

// Deal 1: columns 10C 5S 5C 10C | 7D 5S 4S 8D | 2C JH 6H 9D | AD JD 4H 2H | ... | KD JC 3C
// 4C; stock 56 with KH on top, then 10H, 6C.
class BismarckTest : public GameTest {
 protected:
  BismarckTest() : GameTest(kBismarck) {}
  void SetUp() override { Deal(1); }
  QString StockHelpShown() {
    h.Move(h.PointOnPile(game->Stock()));
    return h.Window().mStackText;
  }
};

TEST_F(BismarckTest, DealsTwelveOpenColumnsOfFour) {
  QStringList columns;
  for (StackClass* pile : game->Tableau()) columns << Text(pile);
  EXPECT_EQ(columns.join('|'),
            "10C 5S 5C 10C|7D 5S 4S 8D|2C JH 6H 9D|AD JD 4H 2H|QC 9S 3H 6C|QH 5D 8S 4D|10D AS 3S 3D|7H 8C 10H 7S|"
            "QS QS 6S 10D|KC 10S 2C 8H|AC 7C 7C 3D|KD JC 3C 4C");
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 56);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KH]");
  EXPECT_EQ(h.Window().mStockText, "56");
  EXPECT_TRUE(game->Waste()->IsEmpty());
  for (StackClass* f : game->Foundations()) EXPECT_TRUE(f->IsEmpty());
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(game->GetNumRedealsLeft(), 1);
  EXPECT_EQ(StockHelpShown(), kStockHelp.arg(1));
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  EXPECT_EQ(TableHarness::PlaceholderShown(F(7)), 1);
  EXPECT_EQ(T(0)->mHelpText, "Tableau: Builds downward in suit.");
  // Stack IDs: foundations 0 to 7, columns 8 to 19, then the stock and the waste pile.
  EXPECT_EQ(F(4)->mStackID, 4);
  EXPECT_EQ(T(10)->mStackID, 18);
  EXPECT_EQ(T(11)->mStackID, 19);
  EXPECT_EQ(game->Stock()->mStackID, 20);
  EXPECT_EQ(game->Waste()->mStackID, 21);
  const QString dealt = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), dealt);
}

// A press lifts the card with everything on it when that is a run down in suit.
TEST_F(BismarckTest, RunsInSuitLiftAsOne) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"KH QH", {2, 1}}, {"KH QS", {0, 1}}, {"9S 8S 7S", {3, 2, 1}}, {"9S 8S 7H", {0, 0, 1}},
      {"9S 7S 6S", {0, 2, 1}}, {"2C AC", {2, 1}}, {"AC KC", {0, 1}}};
  for (const auto& [pile, lifted] : cases) {
    SCOPED_TRACE(pile);
    Arrange(*game, {{T(2), pile}});
    const auto cards = TableHarness::Cards(T(2));
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(h.Lifted(cards[i]), lifted[i]) << "card " << i;
    EXPECT_EQ(Text(T(2)), pile);
    EXPECT_EQ(Moves(h), 0);
  }
}

TEST_F(BismarckTest, ColumnsTakeRunsInSuitAndEmptyOnesExactlyTwoCards) {
  struct Case {
    const char* target;
    const char* source;  // the column the cards come from, or the waste pile's card
    bool fromWaste;
    int lifted;  // cards lifted from the source's top
    bool taken;
    bool told;
  } cases[] = {
      {"9S", "KD 8S 7S 6S", false, 3, true, false},   // a run of any length
      {"9H", "KD 8S 7S", false, 2, false, false},     // wrong suit
      {"AS", "3D 2S", false, 1, false, false},        // nothing goes on an Ace
      {"AS", "KS", false, 1, false, false},           // no wrap
      {"", "QD KH QH", false, 2, true, false},        // exactly two cards fill a space
      {"", "QD KH QH JH", false, 3, false, true},
      {"", "QD KH", false, 1, false, true},
      {"", "5C", true, 1, false, true},
      {"10S", "9S", true, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " onto [" + c.target + "]");
    Deal(1);
    Arrange(*game, {{T(0), c.target}, {c.fromWaste ? game->Waste() : T(1), c.source}, {T(2), "JC"}});
    StackClass* from = c.fromWaste ? game->Waste() : T(1);
    const auto cards = TableHarness::Cards(from);
    const QString before = Text(from);
    h.NewMessages();
    h.DragCard(cards[cards.size() - static_cast<size_t>(c.lifted)], T(0));
    EXPECT_EQ(Count(T(0)), c.taken ? (c.target[0] ? 1 : 0) + c.lifted : (c.target[0] ? 1 : 0));
    EXPECT_EQ(h.NewMessages(), c.told ? QStringList{kTwoCards} : QStringList{});
    EXPECT_EQ(Moves(h), c.taken ? 1 : 0);
    EXPECT_EQ(UndoEntries(h), c.taken ? 1u : 0u);
    if (!c.taken) {
      EXPECT_EQ(Text(from), before);
    }
  }
}

// Cards let go over the column they came from are refused there without a word, and the
// next pile under them is asked.
TEST_F(BismarckTest, TheColumnTheCardsCameFromIsPassedOver) {
  Arrange(*game, {{T(0), "KH QH"}, {T(1), ""}, {T(2), "JC"}});
  CardClass* king = T(0)->mBottomCard;
  const QPoint grab = h.PointOnCard(king);
  h.DragTo(grab, grab + QPoint(h.Table().GetCardWidth() / 3, 0));
  EXPECT_EQ(Text(T(1)), "KH QH");
  EXPECT_TRUE(T(0)->IsEmpty());
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_EQ(Moves(h), 1);
}

TEST_F(BismarckTest, FoundationsBuildUpInSuitFromAnyAce) {
  struct Case {
    int foundation;
    const char* before;
    const char* moving;
    bool taken;
  } cases[] = {{5, "", "AH", true},    {0, "", "2S", false},    {0, "AS", "2S", true},
               {0, "AS", "3S", false}, {0, "AS", "2H", false}, {0, "AS 2S", "4S 3S", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.before + "]");
    Deal(1);
    Arrange(*game, {{F(c.foundation), c.before}, {T(0), c.moving}, {T(1), "JC"}});
    CardClass* moving = T(0)->mBottomCard;  // with the card on it, if any
    const int score = Score(h);
    h.DragCard(moving, F(c.foundation));
    EXPECT_EQ(F(c.foundation)->mTopCard == moving, c.taken);
    EXPECT_EQ(Score(h), c.taken ? score + 3 : score);
    EXPECT_TRUE(h.Dialogs().empty());
  }
}

// One card a press; the empty stock takes the waste pile back once, as an undo step but no
// move; after that it says so, where it can still be reached.
TEST_F(BismarckTest, StockDealsOneCardAndIsRedealtOnce) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "KH");
  EXPECT_EQ(h.Window().mStockText, "55");
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);

  PressStockUntilEmpty();
  const int moves = Moves(h);
  const QString beforeRedeal = h.TableText();
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 56);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KH]");
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(game->GetNumRedealsLeft(), 0);
  EXPECT_EQ(Moves(h), moves);
  EXPECT_EQ(h.Window().mStockText, "56");
  EXPECT_EQ(StockHelpShown(), kStockHelp.arg(0));
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);

  PressStockUntilEmpty();
  const QString dealtOut = h.TableText();
  const size_t entries = UndoEntries(h);
  const QPoint corner(game->Stock()->mPosX, game->Stock()->mPosY);
  h.Click(corner + QPoint(10, 10));
  EXPECT_TRUE(h.Dialogs().empty());
  h.Click(corner);
  EXPECT_EQ(h.DialogMessages(), QStringList{"The stock can only be redealt once."});
  EXPECT_EQ(h.TableText(), dealtOut);
  EXPECT_EQ(UndoEntries(h), entries);

  // Undone, the redeal may be made again.
  for (int k = 0; k < 57; ++k) h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), beforeRedeal);
  EXPECT_EQ(game->mExtraData, 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 17);
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(game->mExtraData, 1);

  // Nothing on the waste pile: nothing changes, but the stock count is shown again.
  TableHarness::Arrange({{T(0), "KS"}}, T(1));
  h.Window().mStockText.clear();
  const size_t undo = UndoEntries(h);
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(UndoEntries(h), undo);
  EXPECT_EQ(h.Window().mStockText, "0");
}

TEST_F(BismarckTest, DoubleClickAndAutomaticPlay) {
  Arrange(*game, {{F(0), "AS"}, {T(0), "9D AH"}, {T(1), "2S"}, {T(2), "JC"}, {T(3), "3S 2H"}, {game->Waste(), "AD"}});
  h.DoubleClick(h.PointOnCard(T(0)->mBottomCard));  // the column's top card, wherever clicked
  EXPECT_EQ(Text(F(1)), "AH");
  h.DoubleClick(h.PointOnPile(T(2)));
  h.DoubleClick(h.PointOnPile(F(0)));
  EXPECT_EQ(UndoEntries(h), 1u);

  // 2S, then 3S once 2H went up, and the waste pile's Ace to the first empty foundation.
  const QString before = h.TableText();
  const int score = Score(h);
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(0)), "AS 2S 3S");
  EXPECT_EQ(Text(F(1)), "AH 2H");
  EXPECT_EQ(Text(F(2)), "AD");
  EXPECT_EQ(Moves(h), 1 + 4);
  EXPECT_EQ(Score(h), score + 4 * 3);
  EXPECT_EQ(UndoEntries(h), 2u);
  h.Table().GameUndo();
  EXPECT_EQ(h.TableText(), before);
}

TEST_F(BismarckTest, ASavedGameKeepsItsRedeal) {
  PressStockUntilEmpty();
  h.Click(h.PointOnPile(game->Stock()));
  h.Click(h.PointOnPile(game->Stock()));
  SaveAndRestore();
  EXPECT_EQ(game->mExtraData, 1);
  EXPECT_EQ(StockHelpShown(), kStockHelp.arg(0));
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(h.Window().mStockText, "55");
}

TEST_F(BismarckTest, TheLastCardHomeWinsOnce) {
  Arrange(*game, {{T(11), "KD"}}, true);
  ASSERT_EQ(Count(game->Stock()), 0);
  h.DragCard(T(11)->mTopCard, F(7));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Bismarck!"});
  EXPECT_EQ(game->mStats.mWins, 1);
  h.Table().GameAutoPlay();
  h.DoubleClick(h.PointOnPile(F(7)));
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

// Every pile's corner by stack ID: twelve columns centred, the waste pile and the stock
// over the last two.
TEST(BismarckLayoutTest, PilesStandOnTwelveColumns) {
  struct Case {
    int width;
    const char* corners;
  } cases[] = {{900,
                "210,5 250,5 290,5 330,5 370,5 410,5 450,5 490,5 210,64 250,64 290,64 330,64 370,64 410,64 450,64 "
                "490,64 530,64 570,64 610,64 650,64 650,5 610,5"},
               {200,
                "5,5 45,5 85,5 125,5 165,5 205,5 245,5 285,5 5,64 45,64 85,64 125,64 165,64 205,64 245,64 285,64 "
                "325,64 365,64 405,64 445,64 445,5 405,5"}};
  for (const Case& c : cases) {
    TableHarness h(c.width, 600);
    ASSERT_TRUE(h.NewGame(kBismarck, 1));
    EXPECT_EQ(h.PileCorners(), c.corners);
  }
}

}  // namespace
