#pragma once
#include "games/beleagueredcastle/BeleagueredCastleGame.h"

// Fortress: ten piles of six or five cards built up or down in suit, the foundations
// starting empty from the Aces.
class FortressClass : public BeleagueredCastleGame {
 public:
  FortressClass();
};
