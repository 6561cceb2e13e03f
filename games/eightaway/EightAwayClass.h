#pragma once
#include "games/eightaway/EightAwayGame.h"

// Eight Away: the whole pack dealt into a King Row built down in suit, eight one-card
// reserves, foundations up in suit from the Ace to the Queen.
class EightAwayClass : public EightAwayGame {
 public:
  EightAwayClass();
};
