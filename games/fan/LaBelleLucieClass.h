#pragma once
#include "games/fan/FanGame.h"

// La Belle Lucie: fans built down in suit, an empty fan takes nothing, and a button
// gathers, shuffles and redeals the fans three to a fan, twice a game.
class LaBelleLucieClass : public FanGame {
 public:
  LaBelleLucieClass();
};
