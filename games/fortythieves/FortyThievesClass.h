#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Forty Thieves: ten columns of four face-up cards built down in suit, one card moved at
// a time, a stock dealt one card at a time onto a fanned waste pile.
class FortyThievesClass : public FortyThievesGame {
 public:
  FortyThievesClass();
};
