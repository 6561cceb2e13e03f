#pragma once
#include "games/calculation/CalculationGame.h"

// Fanny: two decks; eight foundations on their Aces build up in suit; a reserve of twelve
// cards plays to them, and five waste piles take stock cards. No redeal.
class FannyClass : public CalculationGame {
 public:
  FannyClass();
};
