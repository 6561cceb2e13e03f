#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// Spanish Patience: thirteen columns of four build down regardless of suit, one card at a
// time; an emptied column takes any card, and the foundations start empty.
class SpanishPatienceClass : public BakersDozenGame {
 public:
  SpanishPatienceClass();
};
