#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Midshipman: nine columns of two face-down and two face-up cards, built down in
// alternating colour, one card moving at a time.
class MidshipmanClass : public FortyThievesGame {
 public:
  MidshipmanClass();
};
