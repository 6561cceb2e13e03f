#pragma once
#include "games/generalspatience/GeneralsPatienceGame.h"

// Falling Star: Blondes and Brunettes with an eleventh reserve card.
class FallingStarClass : public GeneralsPatienceGame {
 public:
  FallingStarClass();
};
