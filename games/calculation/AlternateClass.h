#pragma once
#include "games/calculation/CalculationGame.h"

// Alternate: two foundations on the red Aces build up in alternating colour to the King,
// two on the black Kings down to the Ace; four tableau piles take stock cards, and one
// redeal gathers them back into the stock.
class AlternateClass : public CalculationGame {
 public:
  AlternateClass();

  void SetStackPositions() override;
};
