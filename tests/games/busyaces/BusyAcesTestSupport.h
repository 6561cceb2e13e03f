#pragma once
#include "tests/harness/GameTable.h"

// The Busy Aces family's tests lay out positions from text and play the moves under
// test through the harness's presses, drags and double clicks.
namespace busyaces_test {

using game_test::Count;
using game_test::Sequence;
using game_test::Text;
// A table with one game of the family on it.
using FamilyTest = game_test::GameTable;

}  // namespace busyaces_test
