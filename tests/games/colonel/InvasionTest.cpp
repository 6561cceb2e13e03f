#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "games/colonel/InvasionClass.h"
#include "tests/harness/GameTable.h"

namespace {

const QString kInvasion = QStringLiteral("Invasion");

using game_test::Text;

class InvasionTest : public ::testing::Test, public game_test::GameTable {
 protected:
  void SetUp() override { Deal(kInvasion, 7); }
  InvasionClass* Invasion() const { return dynamic_cast<InvasionClass*>(game); }
  // Rows 1 to 4 from the top, as the rules number them; Sea piles 0 (start) to 6 (last).
  StackClass* Home(int row) const { return game->Foundations()[static_cast<size_t>(row - 1)]; }
  StackClass* King(int row) const { return Invasion()->Kings()[static_cast<size_t>(row - 1)]; }
  StackClass* Sea(int row, int index) const { return Invasion()->Sea(row - 1, index); }
  StackClass* Army() const { return game->Stock(); }

  // Each row's text: its Sea piles, '.' for an empty one ("7C 2D . . . . .").
  QString Row(int row) const {
    QStringList cards;
    for (int index = 0; index < 7; ++index) {
      const QString text = TableHarness::PileText(Sea(row, index));
      cards << (text.isEmpty() ? QStringLiteral(".") : text);
    }
    return cards.join(' ');
  }
  // The named piles get their cards, every Homeland not named its Ace and every King pile
  // its King; the rest go face down to the Army, unless `army` is named: then under the
  // last King, out of play.
  void LayOut(std::vector<std::pair<StackClass*, QString>> piles, bool armyNamed = false) {
    const char* suits = "SHCD";
    for (int row = 1; row <= 4; ++row) {
      if (std::none_of(piles.begin(), piles.end(), [&](const auto& p) { return p.first == Home(row); }))
        piles.emplace_back(Home(row), QStringLiteral("A") + suits[row - 1]);
      piles.emplace_back(King(row), QStringLiteral("K") + suits[row - 1]);
    }
    if (!armyNamed) return TableHarness::Arrange(piles, Army());
    CardClass* king = nullptr;
    for (CardClass* card : TableHarness::Arrange(piles)) {
      if (!king) king = King(4)->mTopCard;
      TableHarness::PutOn(King(4), card, kFaceDown);
    }
    if (king) TableHarness::PutOn(King(4), king, kFaceUp);
    h.Table().Draw(true);
  }
  void PressArmy() { h.Click(h.PointOnPile(Army())); }
};

// --- The deal and the piles

// Deal 7: the Aces and Kings taken out, then 7C 2D 10D 9C to the rows' starts.
TEST_F(InvasionTest, DealsAcesKingsAndOneCardToEachRow) {
  const char* starts[] = {"7C", "2D", "10D", "9C"};
  const char* suits = "SHCD";
  for (int row = 1; row <= 4; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(Text(Home(row)), QStringLiteral("A") + suits[row - 1]);
    EXPECT_EQ(Text(King(row)), QStringLiteral("K") + suits[row - 1]);
    EXPECT_EQ(Row(row), QString::fromLatin1(starts[row - 1]) + " . . . . . .");
    EXPECT_EQ(Home(row)->mFullNumCards, 12);
    // Stack IDs: Homelands 0-3, King piles 4-7, the Sea by index with the rows
    // interleaved (8 + 4 x index + row - 1), Army 36.
    EXPECT_EQ(Home(row)->mStackID, row - 1);
    EXPECT_EQ(King(row)->mStackID, 3 + row);
    EXPECT_EQ(Sea(row, 0)->mStackID, 7 + row);
    EXPECT_EQ(Sea(row, 6)->mStackID, 31 + row);
  }
  EXPECT_EQ(Army()->mStackID, 36);
  EXPECT_EQ(h.Table().mStacks.size(), 37u);
  EXPECT_EQ(Army()->GetNumCards(kFaceDown), 40);
  EXPECT_EQ(h.Window().mStockText, "40");
  EXPECT_EQ(Moves(), 0);
  EXPECT_EQ(Score(), -52);
  EXPECT_EQ(TableHarness::PlaceholderShown(Home(1)), 1);
  EXPECT_EQ(TableHarness::PlaceholderShown(King(1)), 13);
  EXPECT_EQ(TableHarness::PlaceholderShown(Sea(1, 3)), 0);
  EXPECT_EQ(TableHarness::PlaceholderShown(Army()), 18);
  EXPECT_EQ(Home(1)->mHelpText, "Homeland: Builds upward regardless of suit.");
  EXPECT_EQ(King(1)->mHelpText, "King: Not available for play.");
  EXPECT_EQ(Sea(1, 0)->mHelpText, "Sea: Move cards to end of rows in descending sequence.");
  EXPECT_EQ(Army()->mHelpText, "Army: Advances cards in the Sea and deals 1 card to each row.");
  // Ten columns of the harness's small cards (40 x 54) on a table 700 wide: left 150.
  EXPECT_EQ(King(1)->mPosX, 150);
  EXPECT_EQ(King(4)->mPosY, 183);  // 5 + 3.3 x 54
  EXPECT_EQ(Sea(2, 0)->mPosX, 210);
  EXPECT_EQ(Sea(2, 6)->mPosX, 450);
  EXPECT_EQ(Sea(2, 6)->mPosY, 64);
  EXPECT_EQ(Home(3)->mPosX, 510);
  EXPECT_EQ(Army()->mPosX, 150);
  EXPECT_EQ(Army()->mPosY, 242);  // 5 + 4.4 x 54
}

// --- The Army

TEST_F(InvasionTest, TheArmyAdvancesEveryRowAndDealsToTheirStarts) {
  PressArmy();
  EXPECT_EQ(Row(1), "JS 7C . . . . .");
  EXPECT_EQ(Row(2), "QC 2D . . . . .");
  EXPECT_EQ(Row(3), "2H 10D . . . . .");
  EXPECT_EQ(Row(4), "8S 9C . . . . .");
  EXPECT_EQ(h.Window().mStockText, "36");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Score(), -52);
  EXPECT_EQ(Undos(), 1u);
  for (int k = 0; k < 5; ++k) PressArmy();
  EXPECT_EQ(Row(1).section(' ', 6), "7C");
  EXPECT_EQ(Moves(), 6);
  // A row at its last pile holds the Army back: nothing changes, nothing is saved.
  const QString position = h.TableText();
  PressArmy();
  EXPECT_EQ(h.TableText(), position);
  EXPECT_EQ(Moves(), 6);
  EXPECT_EQ(Undos(), 6u);
  EXPECT_EQ(h.Window().mStockText, "16");
  h.Table().GameUndo();
  EXPECT_EQ(Row(1).section(' ', 6), ".");
  EXPECT_EQ(h.Window().mStockText, "20");
}

// With fewer than four cards left, every row still advances; the first rows get them.
TEST_F(InvasionTest, AShortArmyDealsToTheFirstRows) {
  LayOut({{Sea(1, 0), "9S"}, {Sea(3, 0), "4H"}, {Sea(3, 1), "3H"}, {Army(), "[5C] [6C]"}}, true);
  PressArmy();
  EXPECT_EQ(Row(1), "6C 9S . . . . .");
  EXPECT_EQ(Row(2), "5C . . . . . .");
  EXPECT_EQ(Row(3), ". 4H 3H . . . .");
  EXPECT_EQ(Row(4), ". . . . . . .");
  EXPECT_EQ(Moves(), 1);
  // The empty Army does nothing.
  const size_t steps = Undos();
  h.Click(QPoint(Army()->mPosX, Army()->mPosY));
  EXPECT_EQ(Undos(), steps);
}

// --- Moves in the Sea

// A Sea card goes only to the empty pile just after the end of a row, one rank below that
// row's end card in any suit, never to a row's start.
TEST_F(InvasionTest, SeaCardsGoJustAfterTheEndOfARow) {
  struct Case {
    const char* what;
    const char* row2;  // the target row, '.' for empty piles
    int to;            // the pile of row 2 it is dropped on
    bool taken;
  } cases[] = {
      {"one rank below, another suit", "9S . . . . . .", 1, true},
      {"a Jack after a Queen", "4C QD . . . . .", 2, true},
      {"onto a card", "9S 6D . . . . .", 1, false},
      {"past the end", "9S . . . . . .", 2, false},
      {"two ranks below", "10S . . . . . .", 1, false},
      {"one rank above", "7S . . . . . .", 1, false},
      {"onto an empty start", ". . . . . . .", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool jack = QString::fromLatin1(c.row2).contains('Q');
    std::vector<std::pair<StackClass*, QString>> piles{{Sea(4, 0), jack ? "JH" : "8H"}};
    const QStringList row2 = QString::fromLatin1(c.row2).split(' ');
    for (int index = 0; index < 7; ++index)
      if (row2[index] != ".") piles.emplace_back(Sea(2, index), row2[index]);
    LayOut(piles);
    const int moves = Moves();
    const size_t steps = Undos();
    const int score = Score();
    EXPECT_EQ(Drags(Sea(4, 0), Sea(2, c.to)), c.taken);
    EXPECT_EQ(Moves(), moves + (c.taken ? 1 : 0));
    EXPECT_EQ(Undos(), steps + (c.taken ? 1 : 0));
    EXPECT_EQ(Score(), score);
  }
}

// After a card leaves a row, the cards after it close up toward the start; a start left
// empty takes the Army's top card face up, or stays empty once the Army is gone.
TEST_F(InvasionTest, RowsCloseUpAfterEveryMove) {
  LayOut({{Sea(1, 0), "QS"}, {Sea(1, 1), "5D"}, {Sea(1, 2), "9C"}, {Sea(1, 3), "2C"}, {Sea(2, 0), "6S"},
       {Sea(3, 0), "7H"}, {Sea(4, 0), "JD"}, {Army(), "[3D] [10H]"}},
      true);
  EXPECT_TRUE(Drags(Sea(1, 1), Sea(2, 1)));  // from the middle of row 1
  EXPECT_EQ(Row(1), "QS 9C 2C . . . .");
  EXPECT_EQ(Row(2), "6S 5D . . . . .");
  EXPECT_TRUE(Drags(Sea(1, 2), Home(3)));  // the end card: nothing closes up
  EXPECT_EQ(Row(1), "QS 9C . . . . .");
  EXPECT_EQ(Text(Home(3)), "AC 2C");
  EXPECT_TRUE(Drags(Sea(2, 0), Sea(3, 1)));  // from a start: the Army fills it
  EXPECT_EQ(Row(2), "10H 5D . . . . .");
  EXPECT_EQ(h.Window().mStockText, "1");
  EXPECT_EQ(Moves(), 3);
  EXPECT_EQ(Undos(), 3u);
  h.Table().GameUndo();
  EXPECT_EQ(Row(2), "6S 5D . . . . .");
  EXPECT_EQ(h.Window().mStockText, "2");
}

// A card let go over the pile it came from is laid there again by the same rule, as a
// move; a start refuses it, and the table puts it back at no cost.
TEST_F(InvasionTest, ACardPutBackOnItsOwnPile) {
  LayOut({{Sea(1, 0), "9S"}, {Sea(1, 1), "8D"}, {Sea(2, 0), "4C"}});
  PutBack(Sea(1, 1));
  EXPECT_EQ(Row(1), "9S 8D . . . . .");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
  PutBack(Sea(2, 0));
  EXPECT_EQ(Text(Sea(2, 0)), "4C");
  EXPECT_EQ(Moves(), 1);
  EXPECT_EQ(Undos(), 1u);
}

// --- The Homelands

// A row's end card goes to a Homeland one rank above its top card, in any suit; nothing
// goes on a Queen, and a card that is not at the end of its row goes nowhere.
TEST_F(InvasionTest, HomelandsTakeEndCardsUpInAnySuit) {
  struct Case {
    const char* what;
    const char* home;
    const char* row;  // row 1; the card moved is its last
    bool taken;
  } cases[] = {
      {"a 2 on an Ace", "AH", "2S", true},
      {"another suit", "AH 2C 3D", "4S", true},
      {"two ranks up", "AH 2C", "4S", false},
      {"the same rank", "AH 2C", "2S", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayOut({{Home(2), QString::fromLatin1(c.home)}, {Sea(1, 0), "9D"}, {Sea(1, 1), QString::fromLatin1(c.row)}});
    const int score = Score();
    const int moves = Moves();
    EXPECT_EQ(Drags(Sea(1, 1), Home(2)), c.taken);
    EXPECT_EQ(Score(), score + (c.taken ? 4 : 0));
    EXPECT_EQ(Moves(), moves + (c.taken ? 1 : 0));
  }
  LayOut({{Sea(1, 0), "2D"}, {Sea(1, 1), "JD"}});
  EXPECT_FALSE(Drags(Sea(1, 0), Home(1)));
  EXPECT_EQ(Row(1), "2D JD . . . . .");
}

// A double click plays a row's end card to the first Homeland that takes it; the card
// under it stays. On the edge the end pile shares with the empty pile after it, both are
// offered: the card goes, and its move is one undo step.
TEST_F(InvasionTest, DoubleClicksPlayEndCards) {
  LayOut({{Sea(1, 0), "9D"}, {Sea(1, 1), "2S"}, {Sea(2, 0), "2H"}, {Sea(2, 1), "8C"}});
  h.DoubleClick(h.PointOnPile(Sea(1, 1)));
  EXPECT_EQ(Text(Home(1)), "AS 2S");
  EXPECT_EQ(Undos(), 1u);
  h.DoubleClick(h.PointOnPile(Sea(2, 0)));  // not the end of its row
  EXPECT_EQ(Row(2), "2H 8C . . . . .");
  EXPECT_EQ(Undos(), 1u);
  LayOut({{Sea(3, 0), "9D"}, {Sea(3, 1), "2C"}});
  const size_t steps = Undos();
  h.DoubleClick(QPoint(Sea(3, 2)->mPosX, Sea(3, 2)->mPosY + 10));
  EXPECT_EQ(Text(Home(1)), "AS 2C");
  EXPECT_EQ(Undos(), steps + 1);
  h.Table().GameUndo();
  EXPECT_EQ(Row(3), "9D 2C . . . . .");
}

// Automatic play moves nothing here, even after every release when asked for.
TEST_F(InvasionTest, AutomaticPlayMovesNothing) {
  h.Prefs().SetAlwaysAutoPlay(true);
  LayOut({{Sea(1, 0), "9D"}, {Sea(1, 1), "2S"}});
  game->mStarted = false;
  h.Table().GameAutoPlay();
  EXPECT_TRUE(game->mStarted);
  PressArmy();
  EXPECT_EQ(Text(Home(1)), "AS");
  EXPECT_EQ(Undos(), 1u);
}

// --- Saving and the win

TEST_F(InvasionTest, ASavedGameComesBackAsItWas) {
  PressArmy();
  PressArmy();
  h.DragCard(Sea(2, 1)->mTopCard, Sea(1, 2));
  h.ExpectSavedGameRestores();
  game = h.Game<PatienceGame>();
  EXPECT_EQ(h.Window().mStockText, QString::number(Army()->GetNumCards(kAllFaces)));
}

TEST_F(InvasionTest, TheLastQueenWinsOnce) {
  LayOut({{Home(1), "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS"}, {Home(2), "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH"},
       {Home(3), "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC"}, {Home(4), "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD"},
       {Sea(2, 0), "QD"}});
  EXPECT_TRUE(Drags(Sea(2, 0), Home(4)));
  ExpectWonOnce();
}

}  // namespace
