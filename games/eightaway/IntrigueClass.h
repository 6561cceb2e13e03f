#pragma once
#include "games/eightaway/EightAwayGame.h"

// Intrigue: the stock feeds a Queen Row; eight foundations up from the Six to the Jack and
// eight down from the Five to the King, regardless of suit. Once the stock is used up a
// Queen alone in her pile takes any card.
class IntrigueClass : public EightAwayGame {
 public:
  IntrigueClass();
};
