#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// Royal Family: the Kings start the foundations, built down in suit; twelve columns of
// four build up or down in alternating colour, one card at a time, and an emptied column
// takes any card. One redeal deals the columns out again one card to each in turn.
class RoyalFamilyClass : public BakersDozenGame {
 public:
  RoyalFamilyClass();
};
