#pragma once
#include "games/pyramid/RunsOfThreeGame.h"

// Triplets: the one-pack Triple Alliance, 17 runs of three to discard.
class TripletsClass : public RunsOfThreeGame {
 public:
  TripletsClass();
};
