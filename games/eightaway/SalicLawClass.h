#pragma once
#include "games/eightaway/EightAwayGame.h"

// Salic Law: King and Queen where, once the stock is used up, only a King alone in his pile
// takes a card (any card).
class SalicLawClass : public EightAwayGame {
 public:
  SalicLawClass();
};
