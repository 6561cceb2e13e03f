#pragma once
#include "games/beleagueredcastle/BeleagueredCastleGame.h"

// Streets and Alleys: Beleaguered Castle with every card dealt to the piles, seven to each
// of the first four and six to the others; the Aces start the foundations in play.
class StreetsAndAlleysClass : public BeleagueredCastleGame {
 public:
  StreetsAndAlleysClass();
};
