#pragma once
#include "games/colorado/ColoradoGame.h"

// Twenty, two decks: two-sided foundations begun by the deal with the Aces and the
// Kings; twenty tableau piles in four rows between the foundation columns whose top
// cards go only home; a stock that deals a card onto every tableau pile at a press and
// refills every pile a card going home empties.
class TwentyClass : public ColoradoGame {
 public:
  TwentyClass();

  // The foundation columns either side of the tableau block, the stock at the right:
  // 9.5 card widths, centred.
  void SetStackPositions() override;

 protected:
  // One card onto each tableau pile in turn, as one move.
  void PressStock(StackClass* stock) override;
};
