#pragma once
#include "games/beleagueredcastle/BeleagueredCastleGame.h"

// Beleaguered Castle: the Aces start the foundations, the other 48 cards lie six to each of
// eight piles, built down regardless of suit.
class BeleagueredCastleClass : public BeleagueredCastleGame {
 public:
  BeleagueredCastleClass();
};
