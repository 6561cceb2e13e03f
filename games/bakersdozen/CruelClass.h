#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// Cruel: the Aces start the foundations; twelve columns of four build down in suit, one
// card at a time, and an emptied column stays empty until the next redeal, which gathers
// the columns in order and deals them out again in fours, as often as the player likes.
class CruelClass : public BakersDozenGame {
 public:
  CruelClass();
};
