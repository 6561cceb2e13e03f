#pragma once
#include "games/corona/CoronaGame.h"

// Corona: twelve columns of three face-up cards build down in suit under eight
// foundations built up in suit from the Ace. A column that empties takes the waste
// pile's top card at once, or the stock's; the stock is dealt through once.
class CoronaClass : public CoronaGame {
 public:
  CoronaClass();
};
