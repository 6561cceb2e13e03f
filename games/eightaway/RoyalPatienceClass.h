#pragma once
#include "games/eightaway/EightAwayGame.h"

// Royal Patience: the whole pack dealt into a King Row built down in alternating colour,
// seven one-card reserves, foundations up in suit from the Ace to the Queen.
class RoyalPatienceClass : public EightAwayGame {
 public:
  RoyalPatienceClass();
};
