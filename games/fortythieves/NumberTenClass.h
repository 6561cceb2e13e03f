#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Number Ten: ten columns of two face-down and two face-up cards built down in
// alternating colour; any such face-up run lifts as one.
class NumberTenClass : public FortyThievesGame {
 public:
  NumberTenClass();
};
