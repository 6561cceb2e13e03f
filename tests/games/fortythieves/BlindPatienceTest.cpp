// Blind Patience: ten columns dealt face down, turned up one end card at a time by a press,
// played through the table on fixed deal numbers.
#include <gtest/gtest.h>

#include "tests/games/fortythieves/FortyThievesTestSupport.h"

using namespace ftt;

namespace {

// Deal 1: columns [10C] [5S] [5C] [10C] | [7D] [5S] [4S] [8D] | ... | [KC] [10S] [2C] [8H],
// all face down; stock 64 with KH on top, then 10H, 6C.
class BlindPatienceTest : public GameTest {
 protected:
  BlindPatienceTest() : GameTest(kBlindPatience) {}
  void SetUp() override { Deal(1); }
};

TEST_F(BlindPatienceTest, DealsTenColumnsOfFourFaceDown) {
  QStringList columns;
  for (StackClass* pile : game->Tableau()) columns << Text(pile);
  EXPECT_EQ(columns.join('|'),
            "[10C] [5S] [5C] [10C]|[7D] [5S] [4S] [8D]|[2C] [JH] [6H] [9D]|[AD] [JD] [4H] [2H]|[QC] [9S] [3H] [6C]|"
            "[QH] [5D] [8S] [4D]|[10D] [AS] [3S] [3D]|[7H] [8C] [10H] [7S]|[QS] [QS] [6S] [10D]|[KC] [10S] [2C] [8H]");
  // Each card a little below the one under it: 0.15 of the card's height.
  const int step = h.Table().GetCardHeight() * 15 / 100;
  for (const CardClass* c = T(0)->mBottomCard; c->mNextCard; c = c->mNextCard)
    EXPECT_EQ(c->mNextCard->mPosY - c->mPosY, step);
  EXPECT_EQ(game->Stock()->GetNumCards(kFaceDown), 64);
  EXPECT_EQ(TableHarness::CardName(game->Stock()->mTopCard), "[KH]");
  EXPECT_EQ(h.Window().mStockText, "64");
  EXPECT_TRUE(game->Waste()->IsEmpty());
  for (StackClass* f : game->Foundations()) EXPECT_TRUE(f->IsEmpty());
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Stock()), 18);
  EXPECT_EQ(TableHarness::PlaceholderShown(game->Waste()), 14);
  EXPECT_EQ(T(0)->mHelpText, "Tableau: Builds downward in alternating color. Play any card on face-down cards.");
  EXPECT_EQ(game->Stock()->mHelpText, "Stock: Deals 1 card to the waste pile. No redeals.");
  EXPECT_EQ(F(4)->mStackID, 4);
  EXPECT_EQ(T(4)->mStackID, 12);
  EXPECT_EQ(game->Stock()->mStackID, 18);
  EXPECT_EQ(game->Waste()->mStackID, 19);
  const QString dealt = h.TableText();
  Deal(1);
  EXPECT_EQ(h.TableText(), dealt);
}

// A press on a face-down end card turns it up as a move and an undo step of its own, and
// lifts nothing; covered cards do not answer.
TEST_F(BlindPatienceTest, APressTurnsTheEndCardUp) {
  CardClass* end = T(0)->mTopCard;
  EXPECT_EQ(h.Lifted(T(0)->mBottomCard), 0);
  EXPECT_EQ(h.Lifted(end), 0);  // the press turns it; the drag after it lifts nothing
  EXPECT_EQ(Text(T(0)), "[10C] [5S] [5C] 10C");
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  EXPECT_EQ(Score(h), -104);
  EXPECT_EQ(h.Lifted(end), 1);  // now it lifts
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(0)), "[10C] [5S] [5C] [10C]");
  EXPECT_EQ(Moves(h), 0);

  // A face-up card under another one does not lift.
  Arrange(*game, {{T(2), "[9D] 8C 7H"}});
  EXPECT_EQ(h.Lifted(T(2)->mBottomCard->mNextCard), 0);
  EXPECT_EQ(Moves(h), 0);
}

TEST_F(BlindPatienceTest, ColumnsTakeAnyCardOnAFaceDownEndOrASpace) {
  struct Case {
    const char* target;
    const char* moving;
    bool fromWaste;
    bool taken;
  } cases[] = {
      {"[9D]", "KS", false, true},  {"[9D]", "AH", true, true},   {"", "KS", false, true},   {"", "AD", true, true},
      {"QD", "JS", false, true},    {"QD", "JH", false, false},   {"QD", "10S", false, false},
      {"2H", "AS", true, true},     {"QD", "KS", false, false},   {"[3C] KH", "KS", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " onto [" + c.target + "]");
    Deal(1);
    StackClass* from = c.fromWaste ? game->Waste() : T(1);
    Arrange(*game, {{T(0), c.target}, {from, (c.fromWaste ? QString() : QStringLiteral("[4C] ")) + c.moving}});
    CardClass* moving = from->mTopCard;
    h.DragCard(moving, T(0));
    EXPECT_EQ(T(0)->mTopCard == moving, c.taken);
    EXPECT_EQ(moving->mFace, kFaceUp);
    EXPECT_EQ(Moves(h), c.taken ? 1 : 0);
    EXPECT_TRUE(h.Dialogs().empty());
    // The card it left stays face down, and takes any card until it is turned up.
    if (c.taken && !c.fromWaste) {
      EXPECT_EQ(Text(T(1)), "[4C]");
    }
  }
}

TEST_F(BlindPatienceTest, FoundationsBuildUpInSuitFromAnyAce) {
  struct Case {
    int foundation;
    const char* before;
    const char* moving;
    bool taken;
  } cases[] = {{6, "", "AC", true}, {0, "", "2C", false}, {0, "AC", "2C", true}, {0, "AC", "2D", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.moving) + " on [" + c.before + "]");
    Deal(1);
    Arrange(*game, {{F(c.foundation), c.before}, {T(0), QStringLiteral("[9D] ") + c.moving}});
    CardClass* moving = T(0)->mTopCard;
    h.DragCard(moving, F(c.foundation));
    EXPECT_EQ(F(c.foundation)->mTopCard == moving, c.taken);
    EXPECT_EQ(Score(h), c.taken ? -104 + 5 : -104);
    EXPECT_EQ(Text(T(0)), c.taken ? "[9D]" : QStringLiteral("[9D] ") + c.moving);
  }
}

// One card a press, with no redeal: the empty stock answers nothing at all.
TEST_F(BlindPatienceTest, StockDealsOneCardWithoutRedeal) {
  h.Click(h.PointOnPile(game->Stock()));
  EXPECT_EQ(Text(game->Waste()), "KH");
  EXPECT_EQ(h.Window().mStockText, "63");
  EXPECT_EQ(Moves(h), 1);
  EXPECT_EQ(UndoEntries(h), 1u);
  h.Table().GameUndo();
  EXPECT_TRUE(game->Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "64");

  TableHarness::Arrange({{game->Waste(), "QS"}}, T(0));
  h.Window().mStockText = QStringLiteral("unchanged");
  const QString before = h.TableText();
  h.Click(QPoint(game->Stock()->mPosX, game->Stock()->mPosY));
  EXPECT_EQ(h.TableText(), before);
  EXPECT_EQ(UndoEntries(h), 0u);
  EXPECT_EQ(h.Window().mStockText, "unchanged");
  EXPECT_TRUE(h.Dialogs().empty());
}

TEST_F(BlindPatienceTest, DoubleClickAndAutomaticPlayLeaveFaceDownCards) {
  Arrange(*game, {{F(0), "AS"}, {T(0), "[9D] [2S]"}, {T(1), "[5C] 2H"}, {T(2), "[7D] AH"}, {game->Waste(), "3S"}});
  // Automatic play sends AH, then 2H; 2S stays face down, and with it the waste's 3S.
  h.Table().GameAutoPlay();
  EXPECT_EQ(Text(F(1)), "AH 2H");
  EXPECT_EQ(Text(T(0)), "[9D] [2S]");
  EXPECT_EQ(Moves(h), 2);
  EXPECT_EQ(UndoEntries(h), 1u);

  // A double click turns the end card up with its first press, then sends it home.
  h.DoubleClick(h.PointOnPile(T(0)));
  EXPECT_EQ(Text(F(0)), "AS 2S");
  EXPECT_EQ(Text(T(0)), "[9D]");
  EXPECT_EQ(Moves(h), 4);
  EXPECT_EQ(UndoEntries(h), 3u);
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(0)), "[9D] 2S");
  // When the card turned up does not fit, only the turning is left behind.
  h.Table().GameUndo();
  Arrange(*game, {{F(0), "AS"}, {T(0), "[9D] [5S]"}});
  h.DoubleClick(h.PointOnPile(T(0)));
  EXPECT_EQ(Text(T(0)), "[9D] 5S");
  EXPECT_EQ(UndoEntries(h), 2u);
}

TEST_F(BlindPatienceTest, ASavedGameKeepsItsFaces) {
  h.Click(h.PointOnPile(T(3)));
  h.Click(h.PointOnPile(T(3)));  // 2H turned up, then lifted and put back
  h.Click(h.PointOnPile(game->Stock()));
  ASSERT_EQ(Text(T(3)), "[AD] [JD] [4H] 2H");
  SaveAndRestore();
  EXPECT_EQ(h.Window().mStockText, "63");
  h.Table().GameUndo();
  h.Table().GameUndo();
  EXPECT_EQ(Text(T(3)), "[AD] [JD] [4H] [2H]");
}

TEST_F(BlindPatienceTest, TheLastCardHomeWinsOnce) {
  Arrange(*game, {{T(9), "KD"}}, true);
  ASSERT_EQ(Count(game->Stock()), 0);
  h.DoubleClick(h.PointOnPile(T(9)));
  EXPECT_TRUE(game->mWon);
  EXPECT_EQ(h.DialogMessages(), QStringList{"You won Blind Patience!"});
  EXPECT_EQ(game->mStats.mWins, 1);
  h.Table().GameAutoPlay();
  EXPECT_EQ(game->mStats.mWins, 1);
  EXPECT_EQ(h.Dialogs().size(), 1u);
}

}  // namespace
