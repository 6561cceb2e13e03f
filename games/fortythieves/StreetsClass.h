#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Streets: Forty Thieves with its ten columns built down in alternating colour.
class StreetsClass : public FortyThievesGame {
 public:
  StreetsClass();
};
