#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Lucas: the eight Aces start on the foundations; thirteen columns of three face-up cards
// build down in suit, one card moving at a time.
class LucasClass : public FortyThievesGame {
 public:
  LucasClass();
};
