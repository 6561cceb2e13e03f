#pragma once
#include "games/beleagueredcastle/BeleagueredCastleGame.h"

// Citadel: Beleaguered Castle whose deal sends each card that fits a foundation straight
// there, so a pile may end the deal with fewer than six cards.
class CitadelClass : public BeleagueredCastleGame {
 public:
  CitadelClass();
};
