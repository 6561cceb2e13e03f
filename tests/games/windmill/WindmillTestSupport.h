#pragma once
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "tests/harness/GameTable.h"

// The Windmill family's tests: a game on the harness's table, positions laid out from
// text and moves played through the table's presses, drags and double clicks.
namespace windmill_test {

using game_test::Count;
using game_test::Text;
inline QString SuitRun(const char* suit, int from, int count, int step = 1) {
  return game_test::Sequence(suit, from, count, step);
}

// A card dragged onto a pile: its pile by role and number (T or F, from 1), what lies on
// it, and whether the drop is taken, for how many points.
struct DropCase {
  StackClass* (game_test::GameTable::*pile)(int) const;
  int n;
  const char* onIt;
  const char* card;
  bool fromWaste;  // or from the top of a tableau pile
  bool taken;
  int points;
};

class Table : public game_test::GameTable {
 public:
  StackClass* Pile(int id) const { return h.Pile(id); }

  // Drags `card`, the top card of `from`, onto `to` holding `onIt`, the piles of
  // `others` (by stack ID: an undo makes the piles anew) laid out as given and every
  // other card in the stock: whether it is taken, as one move and one undo step with
  // `points`, or refused with nothing changed; an undo brings the position back.
  void ExpectDrop(StackClass* from, const char* card, StackClass* to, const char* onIt, bool taken, int points,
                  const std::vector<std::pair<int, QString>>& others = {}) {
    std::vector<std::pair<StackClass*, QString>> piles;
    for (const auto& [id, cards] : others) piles.push_back({Pile(id), cards});
    piles.push_back({to, QString::fromLatin1(onIt)});
    piles.push_back({from, QString::fromLatin1(card)});
    Lay(piles);
    const QString position = h.TableText();
    const int score = Score(), moves = Moves();
    const size_t undos = Undos();
    EXPECT_EQ(Drags(from, to), taken);
    EXPECT_EQ(Moves() - moves, taken ? 1 : 0);
    EXPECT_EQ(Undos() - undos, taken ? 1u : 0u);
    EXPECT_EQ(Score() - score, taken ? points : 0);
    if (taken) h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), position);
  }
  // Each case through ExpectDrop, the card from the waste pile or the top of tableau
  // pile `tableauFrom`.
  void ExpectDrops(const std::vector<DropCase>& cases, int tableauFrom,
                   const std::vector<std::pair<int, QString>>& others = {}) {
    for (const DropCase& c : cases) {
      SCOPED_TRACE(std::string(c.card) + " onto [" + c.onIt + "]" + (c.fromWaste ? " from the waste pile" : ""));
      ExpectDrop(c.fromWaste ? Waste() : T(tableauFrom), c.card, (this->*c.pile)(c.n), c.onIt, c.taken, c.points,
                 others);
    }
  }
};

}  // namespace windmill_test
