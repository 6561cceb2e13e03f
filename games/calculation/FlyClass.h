#pragma once
#include "games/calculation/CalculationGame.h"

// Fly: two decks; eight foundations on their Aces build up regardless of suit; a reserve
// of thirteen cards plays to them, and five waste piles take stock cards. No redeal.
class FlyClass : public CalculationGame {
 public:
  FlyClass();
};
