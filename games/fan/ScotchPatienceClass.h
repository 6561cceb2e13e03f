#pragma once
#include "games/fan/FanGame.h"

// Scotch Patience: La Belle Lucie's fans without redeals; fans build down regardless of
// suit, an empty fan takes a King, foundations build up in alternating colour.
class ScotchPatienceClass : public FanGame {
 public:
  ScotchPatienceClass();
};
