#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// Canister: eight open columns built down regardless of suit; any run lifts, a King on
// an Ace included where the deal put one there, and an emptied column takes any card or run.
class CanisterClass : public BakersDozenGame {
 public:
  CanisterClass();
};
