#pragma once
#include <QString>

#include "tests/harness/GameTable.h"

// The Windmill family's tests: a game on the harness's table, positions laid out from
// text and moves played through the table's presses, drags and double clicks.
namespace windmill_test {

using game_test::Count;
using game_test::Text;
using Table = game_test::GameTable;
inline QString SuitRun(const char* suit, int from, int count, int step = 1) {
  return game_test::Sequence(suit, from, count, step);
}

}  // namespace windmill_test
