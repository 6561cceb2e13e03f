#pragma once
#include "games/freecell/FreeCellGame.h"

// Baker’s Eleven: eleven columns built down in suit, four cells of one card, four
// foundations up in suit whose top cards may come back into play.
class BakersElevenClass : public FreeCellGame {
 public:
  BakersElevenClass();

  // Eleven touching columns: foundations over the first four, cells over the last four.
  void SetStackPositions() override;
};
