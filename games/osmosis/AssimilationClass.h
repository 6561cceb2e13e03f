#pragma once
#include "games/osmosis/OsmosisGame.h"

// Assimilation: Peek whose empty foundations are founded by any card of a suit not yet
// founded, its rank on the foundation before; the foundations show no base rank.
class AssimilationClass : public OsmosisGame {
 public:
  AssimilationClass();
};
