#pragma once
#include "games/calculation/CalculationGame.h"

// Sir Tommy: the whole deck in the stock; four foundations build up from the Aces
// regardless of suit, and four tableau piles take stock cards. No redeal.
class SirTommyClass : public CalculationGame {
 public:
  SirTommyClass();
};
