#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// Baker's Dozen: thirteen columns of four, every King sunk to the bottom of its column;
// one card at a time, down regardless of suit; an emptied column stays empty.
class BakersDozenClass : public BakersDozenGame {
 public:
  BakersDozenClass();
};
