#pragma once
#include "games/calculation/CalculationGame.h"

// Divorce: the whole deck in the stock; eight foundations build up by twos in
// alternating colour, four from Aces to the King and four from Twos to the Queen; four
// tableau piles take stock cards. No redeal.
class DivorceClass : public CalculationGame {
 public:
  DivorceClass();
};
