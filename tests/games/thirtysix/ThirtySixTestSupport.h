#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/PatienceGame.h"
#include "tests/harness/TableHarness.h"

// Readable values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

// Helpers for the Thirty-Six family's tests: what each game deals and where, positions
// laid out from text, and the table read back. The moves under test are played through
// the harness's presses, drags, releases and double clicks.
namespace t36 {

// One game of the family as its rules describe it.
struct GameCase {
  const char* name;
  int decks;
  int points;  // for each card played to a foundation
  int foundations;
  int columns;        // the left group, or all columns
  int rightColumns;   // a right-hand group of its own
  int reserves;
  bool waste;
  // The deal: cards per column and how they lie from the bottom ("UD": up, down), the
  // suits of the Aces dealt home by name, one card to each column in turn, Aces met in
  // the columns' deal sent home.
  const char* faces;
  std::vector<int> aces;
  bool roundRobin;
  bool acesHome;
  // Help texts and empty pictures.
  const char* foundationHelp;
  const char* tableauHelp;
  const char* rightHelp;
  const char* stockHelp;
  int tableauEmpty;
  int stockEmpty;
  // Positions on a table 700 pixels wide at card size 2 (56 x 76).
  QPoint foundation1At, tableau1At, stockAt, wasteAt;
  // Foundations built in the suit cycle Spade, Heart, Club, Diamond.
  bool rotating = false;
};

inline void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }
std::string TestName(const ::testing::TestParamInfo<GameCase>& info);

// The suit of the card of `rank` on a foundation begun by the Ace of `aceSuit`.
inline int SuitOnFoundation(const GameCase& c, int aceSuit, int rank) {
  if (!c.rotating) return aceSuit;
  static const int cycle[] = {4, 3, 1, 2};
  int k = 0;
  while (cycle[k] != aceSuit) ++k;
  return cycle[(k + rank - 1) % 4];
}
// The suit whose Ace begins foundation k in an arranged position: the dealt Aces' suits,
// else spades, hearts, clubs, diamonds, and again.
inline int FoundationSuit(const GameCase& c, size_t k) {
  static const int suits[] = {4, 3, 1, 2};
  return k < c.aces.size() ? c.aces[k] : suits[k % 4];
}
// "AS", "2S" ...: the first `count` cards of foundation k, bottom first.
QString HomeRun(const GameCase& c, size_t k, int count);
// The card of that rank on foundation k.
QString HomeCard(const GameCase& c, size_t k, int rank);

inline int Count(const StackClass* pile) { return pile ? pile->GetNumCards(kAllFaces) : 0; }
inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Score(const TableHarness& h) { return h.Game()->mScore->GetScore(); }
inline int Moves(const TableHarness& h) { return h.Game()->mMoves->GetMoves(); }
inline size_t UndoEntries(const TableHarness& h) { return h.Game()->mUndo.size(); }

// A pile by a short name: "f3" foundation 3, "c2" column 2 (of all columns, left group
// first), "x1" reserve 1, "s" the stock, "w" the waste pile.
StackClass* Pile(const PatienceGame& game, const char* name);

// Lays out a position (TableHarness::Arrange). With `home` every card no pile names
// goes face up onto the foundations in rank order (FoundationSuit; the first copy onto
// the first foundation of its suit), meant for positions with only the last cards left
// to play; else face down onto the stock. Then redraws.
void Arrange(const GameCase& c, PatienceGame& game, const std::vector<std::pair<StackClass*, QString>>& piles,
             bool home = false);

// One drag: the top `lifted` cards of `from` (laid out as `cards`) onto `to` (holding
// `onto`), taken or not.
struct Drop {
  const char* from;
  const char* cards;
  int lifted;
  const char* to;
  const char* onto;
  bool taken;
};

// Drags the card onto the pile, by a few pixels when it lies there already.
void DragOnto(TableHarness& h, CardClass* card, StackClass* pile);

// Each case on a new deal 1 of the game: a drop taken is one move and one undo step,
// earns the game's points onto a foundation and costs them off one, and undo brings the
// position back; a drop refused leaves no trace.
void ExpectDrops(TableHarness& h, const GameCase& c, std::initializer_list<Drop> cases);

// The lifting rule: `cards` on column `pile`, a press on the card `depth` from the
// bottom lifts `lifted` cards.
struct LiftCase {
  const char* pile;
  const char* cards;
  int depth;
  int lifted;
};
void ExpectLifts(TableHarness& h, const GameCase& c, std::initializer_list<LiftCase> cases);

// The one redeal: the empty stock takes the waste pile back in the order it first dealt
// it, as an undo step but no move; then its picture and the redeal left are gone, and a
// click on its place only says so.
void ExpectOneRedeal(TableHarness& h, const GameCase& c);

// A new deal of the game, no question asked about the one in progress.
PatienceGame* Deal(TableHarness& h, const GameCase& c, int number);

class FamilyTest : public ::testing::TestWithParam<GameCase> {
 protected:
  void SetUp() override {
    game = Deal(h, GetParam(), 1);
    ASSERT_NE(game, nullptr);
  }
  const GameCase& Case() const { return GetParam(); }
  StackClass* P(const char* name) const { return Pile(*game, name); }

  TableHarness h;
  PatienceGame* game = nullptr;
};

}  // namespace t36
