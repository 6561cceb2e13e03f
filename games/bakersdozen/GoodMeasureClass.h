#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// Good Measure: the Aces of spades and hearts start two foundations; ten columns of five,
// every King sunk to the bottom of its column, build down regardless of suit, one card at
// a time, and an emptied column stays empty.
class GoodMeasureClass : public BakersDozenGame {
 public:
  GoodMeasureClass();
};
