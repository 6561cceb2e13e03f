#pragma once
#include "games/osmosis/OsmosisGame.h"

// Peek: Osmosis with the reserves dealt face up and fanned, every card in view.
class PeekClass : public OsmosisGame {
 public:
  PeekClass();
};
