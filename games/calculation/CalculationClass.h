#pragma once
#include "games/calculation/CalculationGame.h"

// Calculation: four foundations on an Ace, a Two, a Three and a Four build up by ones,
// twos, threes and fours regardless of suit, the last three counting on from the King to
// the Ace, each to a King; four tableau piles take stock cards. No redeal.
class CalculationClass : public CalculationGame {
 public:
  CalculationClass();
};
