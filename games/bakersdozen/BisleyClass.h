#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// Bisley: the Aces start four foundations built up in suit, and four more, built down in
// suit, start with the Kings; thirteen columns build up or down in suit, one card at a
// time, and an emptied column stays empty.
class BisleyClass : public BakersDozenGame {
 public:
  BisleyClass();
};
