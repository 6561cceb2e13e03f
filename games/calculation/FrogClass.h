#pragma once
#include "games/calculation/CalculationGame.h"

// Frog: two decks; the Ace of spades starts the first of eight foundations, which build
// up in suit from any Ace; a reserve of thirteen cards without an Ace plays to them, and
// five waste piles take stock cards. No redeal.
class FrogClass : public CalculationGame {
 public:
  FrogClass();
};
