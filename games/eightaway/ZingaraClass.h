#pragma once
#include "games/eightaway/EightAwayGame.h"

// Zingara: the Twos to Sixes out of play; each Seven starts a foundation built up regardless
// of suit to the Ace and moves the deal on to the next tableau pile; dealt Eights and
// Nines go up where they fit.
class ZingaraClass : public EightAwayGame {
 public:
  ZingaraClass();
};
