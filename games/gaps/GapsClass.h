#pragma once
#include "games/gaps/GapsGame.h"

// Gaps: the whole pack in four rows of thirteen, the Aces out; two redeals.
class GapsClass : public GapsGame {
 public:
  GapsClass();
};
