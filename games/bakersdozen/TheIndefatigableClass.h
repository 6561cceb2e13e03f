#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// The Indefatigable: the Aces start the foundations; twelve columns of four build up or
// down in suit, one card at a time, and an emptied column takes any card. The redeal
// deals the columns out again one card to each in turn, as often as the player likes.
class TheIndefatigableClass : public BakersDozenGame {
 public:
  TheIndefatigableClass();
};
