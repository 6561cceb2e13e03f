#pragma once
#include "games/calculation/CalculationGame.h"

// Colors: four foundations on a Two, a Three, a Four and a Five build up in the same
// colour, the Ace following the King, thirteen cards each; six tableau piles take stock
// cards. No redeal.
class ColorsClass : public CalculationGame {
 public:
  ColorsClass();
};
