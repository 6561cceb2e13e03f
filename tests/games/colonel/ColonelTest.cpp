#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

#include "games/colonel/ColonelGame.h"
#include "tests/harness/GameTable.h"

namespace {

const QString kColonel = QStringLiteral("Colonel");
const QString kUncleWalters = QStringLiteral("Uncle Walter’s");
const QString kBlocked = QStringLiteral("Tableau: Builds downward in suit. Blocked if the pile beneath is not empty.");

using game_test::Text;

class ColonelTest : public ::testing::Test, public game_test::GameTable {
 protected:
  void Deal(const QString& name, int number = 7) { GameTable::Deal(name, number); }
  // The tableau pile in row 0 (top) to 2 and column 0 to 11.
  StackClass* P(int row, int column) const { return game->Tableau()[static_cast<size_t>(row * 12 + column)]; }
};

// --- The deal and the piles

TEST_F(ColonelTest, DealsOneCardToEachOfThirtySixPiles) {
  for (const QString& name : {kColonel, kUncleWalters}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    // Deal 7 draws 7C 9D 5H 9C KC 5C JH 6C 9S 7D 3D 10D 10C 5D ... row by row.
    EXPECT_EQ(Text(P(0, 0)), "7C");
    EXPECT_EQ(Text(P(0, 11)), "10D");
    EXPECT_EQ(Text(P(1, 0)), "10C");
    EXPECT_EQ(Text(P(2, 11)), "8C");
    for (StackClass* pile : game->Tableau()) EXPECT_EQ(pile->GetNumCards(kFaceUp), 1);
    for (StackClass* f : game->Foundations()) EXPECT_TRUE(f->IsEmpty());
    EXPECT_TRUE(Waste()->IsEmpty());
    EXPECT_EQ(Stock()->GetNumCards(kFaceDown), 68);
    EXPECT_EQ(h.Window().mStockText, "68");
    // Stack IDs: foundations 0-7, the rows 8-43 from the top, stock 44, waste pile 45.
    ASSERT_EQ(h.Table().mStacks.size(), 46u);
    EXPECT_EQ(P(0, 0)->mStackID, 8);
    EXPECT_EQ(P(2, 11)->mStackID, 43);
    EXPECT_EQ(Stock()->mStackID, 44);
    EXPECT_EQ(Waste()->mStackID, 45);
    EXPECT_EQ(TableHarness::PlaceholderShown(F(8)), 1);
    EXPECT_EQ(TableHarness::PlaceholderShown(P(0, 3)), 0);
    EXPECT_EQ(TableHarness::PlaceholderShown(P(1, 3)), 18);
    EXPECT_EQ(TableHarness::PlaceholderShown(P(2, 3)), 18);
    EXPECT_EQ(TableHarness::PlaceholderShown(Stock()), 18);
    EXPECT_EQ(TableHarness::PlaceholderShown(Waste()), 14);
    EXPECT_EQ(F(1)->mHelpText, "Foundation: Builds upward in suit.");
    EXPECT_EQ(P(0, 0)->mHelpText, kBlocked);
    EXPECT_EQ(P(1, 0)->mHelpText, kBlocked);
    EXPECT_EQ(P(2, 0)->mHelpText, "Tableau: Builds downward in suit.");
    EXPECT_EQ(Stock()->mHelpText, "Stock: Deals 1 card to the waste pile. No redeals.");
    EXPECT_EQ(Waste()->mHelpText, "Waste: Holds cards dealt from stock. Top card available for play.");
    // Twelve columns of the harness's small cards (40 x 54) on a table 700 wide: left 110.
    EXPECT_EQ(F(1)->mPosX, 110);
    EXPECT_EQ(F(8)->mPosX, 390);
    EXPECT_EQ(Waste()->mPosX, 510);
    EXPECT_EQ(Stock()->mPosX, 550);
    EXPECT_EQ(Stock()->mPosY, 5);
    EXPECT_EQ(P(0, 0)->mPosY, 75);   // 5 + 1.3 x 54
    EXPECT_EQ(P(1, 11)->mPosY, 134);  // 5 + 2.4 x 54
    EXPECT_EQ(P(2, 11)->mPosX, 550);
    EXPECT_EQ(P(2, 11)->mPosY, 194);  // 5 + 3.5 x 54
  }
}

// At the catalogue's small cards the three games of the folder lie whole on the table,
// the rules sidebar open or closed.
TEST_F(ColonelTest, LiesOnTheTable) {
  for (const QString& name : {kColonel, kUncleWalters, QStringLiteral("Invasion")}) {
    SCOPED_TRACE(name.toStdString());
    ExpectLiesOnTheTable(name, true);
  }
}

// --- Moves

// A pile gives and takes cards only while exposed: the bottom row always, an upper row
// once the pile beneath is empty.
TEST_F(ColonelTest, OnlyExposedPilesPlay) {
  Deal(kColonel);
  Lay({{P(0, 0), "9S"}, {P(1, 0), "KD"}, {P(2, 0), "5C"}, {P(2, 1), "8S"}, {Waste(), "QH"}});
  EXPECT_EQ(h.Lifted(P(0, 0)->mTopCard), 0);
  EXPECT_EQ(h.Lifted(P(1, 0)->mTopCard), 0);
  EXPECT_EQ(h.Lifted(P(2, 0)->mTopCard), 1);
  EXPECT_EQ(h.Lifted(Waste()->mTopCard), 1);
  EXPECT_FALSE(Drags(P(2, 1), P(0, 0)));  // covered: refused though it fits
  h.DoubleClick(h.PointOnPile(P(1, 0)));
  EXPECT_EQ(Undos(), 0u);
  Lay({{P(0, 0), "9S"}, {P(2, 1), "8S"}});
  EXPECT_TRUE(Drags(P(2, 1), P(0, 0)));  // the piles beneath are empty now
}

// Tableau piles build down in suit; a tableau card goes only up the rows (Uncle Walter's
// also along its own row); a waste card to any exposed pile; an empty top-row pile with
// an empty pile beneath takes any card.
TEST_F(ColonelTest, TableauDropsByRow) {
  struct Case {
    const char* what;
    int fromRow;  // -1: the waste pile
    int toRow;
    const char* onIt;
    const char* card;
    bool colonel, uncleWalters;
  } cases[] = {
      {"row 2 to row 1", 2, 1, "9S", "8S", true, true},
      {"row 2 to row 0", 2, 0, "9S", "8S", true, true},
      {"row 1 to row 0", 1, 0, "9S", "8S", true, true},
      {"row 2 to row 2", 2, 2, "9S", "8S", false, true},
      {"row 1 to row 1", 1, 1, "9S", "8S", false, true},
      {"row 0 to row 0", 0, 0, "9S", "8S", false, true},
      {"row 0 to an empty row 0", 0, 0, "", "8S", false, true},
      {"row 1 to row 2", 1, 2, "9S", "8S", false, false},
      {"row 0 to row 1", 0, 1, "9S", "8S", false, false},
      {"waste to row 2", -1, 2, "9S", "8S", true, true},
      {"waste to row 0", -1, 0, "9S", "8S", true, true},
      {"waste King to an empty row 0", -1, 0, "", "KH", true, true},
      {"another suit", 2, 0, "9H", "8S", false, false},
      {"two ranks down", 2, 0, "10S", "8S", false, false},
      {"one rank up", 2, 0, "7S", "8S", false, false},
  };
  for (const QString& name : {kColonel, kUncleWalters}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(name.toStdString() + ": " + c.what);
      Deal(name);
      // From column 2 of its row (each pile beneath it empty) to column 5 of its row.
      StackClass* from = c.fromRow < 0 ? Waste() : P(c.fromRow, 2);
      StackClass* to = P(c.toRow, 5);
      Lay({{from, QString::fromLatin1(c.card)}, {to, QString::fromLatin1(c.onIt)}});
      const bool taken = name == kColonel ? c.colonel : c.uncleWalters;
      const int score = Score();
      EXPECT_EQ(Drags(from, to), taken);
      EXPECT_EQ(Moves(), taken ? 1 : 0);
      EXPECT_EQ(Undos(), taken ? 1u : 0u);
      EXPECT_EQ(Score(), score);
    }
  }
}

// Lifting a row's last card exposes the pile above it, which may then take it; an
// emptied lower pile is gone (no area), and a card let go over its own pile goes back.
TEST_F(ColonelTest, TheLiftExposesThePileAbove) {
  for (const QString& name : {kColonel, kUncleWalters}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    Lay({{P(1, 4), "9S"}, {P(2, 4), "8S"}, {P(0, 7), "7H"}});
    EXPECT_TRUE(Drags(P(2, 4), P(1, 4)));
    EXPECT_EQ(Text(P(1, 4)), "9S 8S");
    EXPECT_TRUE(P(2, 4)->GetRectangle().mWidth == 0);
    const QPoint spot(P(2, 4)->mPosX + 10, P(2, 4)->mPosY + 10);
    h.DragTo(h.PointOnPile(P(0, 7)), spot);
    EXPECT_EQ(Text(P(0, 7)), "7H");
    h.DragCard(P(1, 4)->mTopCard, P(1, 4));
    EXPECT_EQ(Text(P(1, 4)), "9S 8S");
    EXPECT_EQ(Moves(), 1);
  }
}

// Foundations build up in suit from any Ace; a card goes to the foundation it is dropped
// on, even when another of its suit would take it.
TEST_F(ColonelTest, FoundationsBuildUpInSuitFromTheAce) {
  struct Case {
    const char* onIt;
    const char* card;
    bool taken;
  } cases[] = {{"", "AH", true},       {"", "2D", false},      {"AS", "2D", false},
               {"AD 2D", "3D", true},  // the first foundation would take it too
               {"AD 2D", "4D", false}, {"AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD", "AC", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on [" + c.onIt + "]");
    Deal(kColonel);
    Lay({{F(1), "AD 2D"}, {F(5), QString::fromLatin1(c.onIt)}, {P(2, 0), QString::fromLatin1(c.card)}});
    const int score = Score();
    EXPECT_EQ(Drags(P(2, 0), F(5)), c.taken);
    EXPECT_EQ(Score(), score + (c.taken ? 5 : 0));
    EXPECT_EQ(Moves(), c.taken ? 1 : 0);
  }
}

// --- The stock

TEST_F(ColonelTest, TheStockDealsOneCardAtATimeWithoutRedeal) {
  Deal(kColonel);
  h.Click(h.PointOnPile(Stock()));
  EXPECT_EQ(Text(Waste()), "4C");
  EXPECT_EQ(h.Window().mStockText, "67");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), -104);
  EXPECT_EQ(Undos(), 1u);
  h.Table().GameUndo();
  EXPECT_TRUE(Waste()->IsEmpty());
  EXPECT_EQ(h.Window().mStockText, "68");
  // The empty stock shows nothing and takes no press.
  for (CardClass* card : TableHarness::Arrange({{Stock(), "[2H]"}, {Waste(), "9C"}}))
    TableHarness::PutOn(P(2, 0), card, kFaceDown);
  h.Table().Draw(true);
  const QPoint spot = h.PointOnPile(Stock());
  h.Click(spot);
  const QString position = h.TableText();
  const size_t steps = Undos();
  h.Click(spot);
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Undos(), steps);
}

// --- Automatic play and double clicks

// Exposed top cards and the waste card go home: an Ace to the first empty foundation, any
// other card to the first foundation of its suit one rank below it; covered piles wait.
TEST_F(ColonelTest, AutomaticPlayAndDoubleClicks) {
  for (const QString& name : {kColonel, kUncleWalters}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    Lay({{F(1), "AS"}, {F(3), "AS"}, {P(0, 0), "AH"}, {P(1, 0), "7C"}, {P(2, 3), "2S"}, {P(2, 4), "3S"},
         {Waste(), "AC"}});
    h.DoubleClick(h.PointOnPile(P(0, 0)));  // covered
    EXPECT_EQ(Text(P(0, 0)), "AH");
    EXPECT_EQ(Undos(), 0u);
    h.DoubleClick(h.PointOnPile(P(2, 3)));
    EXPECT_EQ(Text(F(1)), "AS 2S");
    h.Table().GameAutoPlay();
    EXPECT_EQ(Text(F(1)), "AS 2S 3S");
    EXPECT_EQ(Text(F(2)), "AC");
    EXPECT_EQ(Text(F(3)), "AS");
    EXPECT_EQ(Text(P(0, 0)), "AH");
    EXPECT_EQ(Undos(), 2u);
    EXPECT_EQ(Score(), -104 + 3 * 5);
    h.Table().GameUndo();
    EXPECT_EQ(Text(Waste()), "AC");
    EXPECT_EQ(Text(P(2, 4)), "3S");
  }
}

// --- Saving and the win

TEST_F(ColonelTest, ASavedGameComesBackAsItWas) {
  for (const QString& name : {kColonel, kUncleWalters}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    h.Click(h.PointOnPile(Stock()));
    h.Click(h.PointOnPile(Stock()));
    h.Table().GameAutoPlay();
    h.ExpectSavedGameRestores();
    game = h.Game<PatienceGame>();
    EXPECT_EQ(h.Window().mStockText, "66");
  }
}

TEST_F(ColonelTest, TheLastCardWinsOnce) {
  for (const QString& name : {kColonel, kUncleWalters}) {
    SCOPED_TRACE(name.toStdString());
    Deal(name);
    std::vector<std::pair<StackClass*, QString>> piles;
    for (int k = 1; k <= 8; ++k) {
      QStringList cards;
      for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
        cards << QString::fromLatin1(rank) + "CDHS"[(k - 1) % 4];
      if (k == 8) cards.removeLast();
      piles.emplace_back(F(k), cards.join(' '));
    }
    piles.emplace_back(Waste(), "KS");
    Lay(piles);
    DoubleClick(Waste());
    ExpectWonOnce();
  }
}

}  // namespace
