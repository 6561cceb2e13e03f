#pragma once
#include "games/fan/FanGame.h"

// Demon Fan: each fan two face-down cards under a face-up one, built down in alternating
// colour; an empty fan takes nothing, and a button gathers, shuffles and redeals the fans
// in the same shape, six times a game.
class DemonFanClass : public FanGame {
 public:
  DemonFanClass();
};
