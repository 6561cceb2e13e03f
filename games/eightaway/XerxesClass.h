#pragma once
#include "games/eightaway/EightAwayGame.h"

// Xerxes: the Twos to Eights out of play; each Nine starts a foundation built up regardless
// of suit to the Ace and moves the deal on to the next tableau pile.
class XerxesClass : public EightAwayGame {
 public:
  XerxesClass();
};
