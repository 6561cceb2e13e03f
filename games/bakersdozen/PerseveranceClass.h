#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// Perseverance: Cruel's layout and redeal, but a run down in suit moves as one: the Aces
// start the foundations, twelve columns of four build down in suit, and an emptied column
// stays empty until the next redeal.
class PerseveranceClass : public BakersDozenGame {
 public:
  PerseveranceClass();
};
