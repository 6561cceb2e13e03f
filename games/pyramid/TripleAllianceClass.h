#pragma once
#include "games/pyramid/RunsOfThreeGame.h"

// Triple Alliance: two packs, 34 runs of three to discard.
class TripleAllianceClass : public RunsOfThreeGame {
 public:
  TripleAllianceClass();
};
