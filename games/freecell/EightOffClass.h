#pragma once
#include "games/freecell/FreeCellGame.h"

// Eight Off: eight columns built down in suit, only Kings on an empty column, eight
// cells of one card (four filled by the deal), four foundations up in suit. Runs move
// within the empty cells.
class EightOffClass : public FreeCellGame {
 public:
  EightOffClass();

  // Eight touching columns: the foundations over the middle four, a row of cells, then
  // the tableau.
  void SetStackPositions() override;
};
