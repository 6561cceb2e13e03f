#pragma once
#include "games/calculation/CalculationGame.h"

// Lady Betty: the whole deck in the stock; four foundations build up in suit from the
// Aces, and six tableau piles take stock cards. No redeal.
class LadyBettyClass : public CalculationGame {
 public:
  LadyBettyClass();
};
