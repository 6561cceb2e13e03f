#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/PatienceGame.h"
#include "tests/harness/TableHarness.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

// Helpers for the tests of the Agnes Bernauer and Agnes Sorel families: a table with one
// game dealt on it, positions laid out from text, and readings of the table. The moves
// under test go through the harness's presses, drags, releases and double clicks.
namespace agnes_test {

inline int Count(const StackClass* pile) { return pile ? pile->GetNumCards(kAllFaces) : 0; }
inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Score(const TableHarness& h) { return h.Game()->mScore->GetScore(); }
inline int Moves(const TableHarness& h) { return h.Game()->mMoves->GetMoves(); }
inline size_t UndoEntries(const TableHarness& h) { return h.Game()->mUndo.size(); }

// The names of `count` cards of one suit ("S", "H", "C" or "D") upward from `rank`, King
// to Ace continuing: "7S 8S ... KS AS ...".
inline QString SuitRun(int rank, int count, const char* suit) {
  static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList names;
  for (int k = 0; k < count; ++k) names << QString::fromLatin1(ranks[(rank - 1 + k) % 13]) + QLatin1String(suit);
  return names.join(QLatin1Char(' '));
}

// One drop of a rule's table: the cards `moving` lie alone on the pile they are dragged
// from (the first of them is dragged, with those on it), `target` on the pile they are
// dropped on; whether that pile takes them.
struct DropCase {
  QString moving;
  QString target;
  bool taken;
};
inline void PrintTo(const DropCase& c, std::ostream* os) {
  *os << '"' << c.moving.toStdString() << "\" onto \"" << c.target.toStdString() << '"';
}

// A table (wide enough for every game of the families at small cards) with one game
// dealt on it.
class GameTest : public ::testing::Test {
 protected:
  GameTest() : h(1000, 700) {}
  void Deal(const QString& name, int number) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(name, number));
    game = h.Game<PatienceGame>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* T(size_t k) const { return game->Tableau()[k]; }
  StackClass* F(size_t k) const { return game->Foundations()[k]; }
  StackClass* R(size_t k) const { return game->Reserves()[k]; }
  // Where an arranged position leaves the cards it does not name: the stock, or in a
  // game without one the last reserve.
  StackClass* Rest() const { return game->Stock() ? game->Stock() : game->Reserves().back(); }
  // Lays out a position; every card not named lies face down on Rest().
  void Arrange(const std::vector<std::pair<StackClass*, QString>>& piles) { TableHarness::Arrange(piles, Rest()); }
  // Lays out a position with every card not named built up on the foundations from the
  // Ace, foundation k taking the suit `suits[k % 4]`; the stock is left empty.
  void ArrangeHome(const std::vector<std::pair<StackClass*, QString>>& piles, std::vector<int> suits = {4, 3, 1, 2}) {
    std::vector<CardClass*> left = TableHarness::Arrange(piles);
    TableHarness::BuildHome(left, game->Foundations(), [&](size_t k, int) { return suits[k % suits.size()]; });
    for (CardClass* card : left) ASSERT_EQ(card, nullptr) << "a card found no place";
    gTable->Draw(true);
  }
  void ClickStock() { h.Click(h.PointOnPile(game->Stock())); }
  // The game saved and brought back as it was (TableHarness::ExpectSavedGameRestores).
  void SaveAndRestore() {
    h.ExpectSavedGameRestores();
    game = h.Game<PatienceGame>();
  }
  // Wins counted for the game so far.
  int Wins() { return h.Database().GetStats(h.Game()->mName).mWins; }

  // Plays each case on a fresh layout (with the piles of `also` laid out too): taken, the
  // cards land on `to` as one move and one undo step; refused, the position, the moves
  // and the undo list stay as they were.
  void ExpectDrops(StackClass* from, StackClass* to, const std::vector<DropCase>& cases,
                   const std::vector<std::pair<StackClass*, QString>>& also = {}) {
    for (const DropCase& c : cases) {
      SCOPED_TRACE(::testing::PrintToString(c));
      std::vector<std::pair<StackClass*, QString>> piles = also;
      piles.emplace_back(from, c.moving);
      piles.emplace_back(to, c.target);
      Arrange(piles);
      const QString before = h.TableText();
      const int moves = Moves(h);
      const size_t entries = UndoEntries(h);
      const int lifted = static_cast<int>(c.moving.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
      const int onTarget = Count(to);
      h.DragCard(from->mBottomCard, to);
      if (c.taken) {
        EXPECT_EQ(Count(to), onTarget + lifted);
        EXPECT_EQ(Moves(h), moves + 1);
        EXPECT_EQ(UndoEntries(h), entries + 1);
      } else {
        EXPECT_EQ(h.TableText(), before);
        EXPECT_EQ(Moves(h), moves);
        EXPECT_EQ(UndoEntries(h), entries);
      }
    }
  }

  TableHarness h;
  PatienceGame* game = nullptr;
};

}  // namespace agnes_test
