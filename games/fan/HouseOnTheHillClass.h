#pragma once
#include "games/fan/FanGame.h"

// House on the Hill: two packs dealt face up to thirty-six fans in six rows of six,
// three cards to a fan and one to each of the last two; fans build down in suit.
class HouseOnTheHillClass : public FanGame {
 public:
  HouseOnTheHillClass();
};
