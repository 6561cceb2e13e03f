#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// Castles in Spain: thirteen columns of four built down in alternating colour, one card
// at a time; an emptied column takes any card.
class CastlesInSpainClass : public BakersDozenGame {
 public:
  CastlesInSpainClass();
};
