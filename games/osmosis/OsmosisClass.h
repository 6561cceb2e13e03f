#pragma once
#include "games/osmosis/OsmosisGame.h"

// Osmosis: the reserves squared, only their top cards face up; the foundations after the
// first founded by the rank of the card dealt to the first.
class OsmosisClass : public OsmosisGame {
 public:
  OsmosisClass();
};
