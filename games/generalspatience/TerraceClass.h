#pragma once
#include "games/generalspatience/GeneralsPatienceGame.h"

// Terrace: an eleven-card reserve; the player's first foundation card picks the base rank
// and completes the deal; foundations built up, tableau down, in alternating colour; the
// stock is dealt once, one card at a time.
class TerraceClass : public GeneralsPatienceGame {
 public:
  TerraceClass();
};
