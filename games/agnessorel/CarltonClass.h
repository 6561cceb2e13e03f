#pragma once
#include "games/agnessorel/AgnesSorelGame.h"

// Carlton: two packs; eight columns of 1 to 8 face-up cards built downward in
// alternating colour, runs moving whole; an empty column takes any card.
class CarltonClass : public AgnesSorelGame {
 public:
  CarltonClass();
};
