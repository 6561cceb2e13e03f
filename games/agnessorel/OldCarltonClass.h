#pragma once
#include "games/agnessorel/AgnesSorelGame.h"

// Old Carlton: Carlton in which any card of a column moves with whatever lies on it.
class OldCarltonClass : public AgnesSorelGame {
 public:
  OldCarltonClass();
};
