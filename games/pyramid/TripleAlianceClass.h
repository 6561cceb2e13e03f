#pragma once
#include "games/pyramid/RunsOfThreeFamily.h"

// Triple Alliance: two packs, 34 runs of three to discard.
class TripleAlianceClass : public RunsOfThreeGame {
 public:
  TripleAlianceClass();
};
