#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Maria: nine columns of four face-up cards built down in alternating colour, one card
// moving at a time.
class MariaClass : public FortyThievesGame {
 public:
  MariaClass();
};
