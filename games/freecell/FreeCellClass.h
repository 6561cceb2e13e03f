#pragma once
#include "games/freecell/FreeCellGame.h"

// Free Cell: eight columns built down in alternating colours, four cells of one card,
// four foundations up in suit from the Ace. Runs move within the free space.
class FreeCellClass : public FreeCellGame {
 public:
  FreeCellClass();
};
