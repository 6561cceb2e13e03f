#pragma once
#include "games/corona/CoronaGame.h"

// Limited: Corona's table, but an emptied column waits for the player, who may put any
// card there; nothing fills it by itself.
class LimitedClass : public CoronaGame {
 public:
  LimitedClass();
};
