#pragma once
#include "games/freecell/FreeCellGame.h"

// Baker’s Game: Free Cell built down in suit; a foundation's top card may come back
// into play, and a card dropped back on its own cell is a move.
class BakersGameClass : public FreeCellGame {
 public:
  BakersGameClass();
};
