#pragma once
#include "games/agnessorel/AgnesSorelGame.h"

// Milligan Harp: Carlton with only the top card of each column dealt face up.
class MilliganHarpClass : public AgnesSorelGame {
 public:
  MilliganHarpClass();
};
