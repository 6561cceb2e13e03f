#pragma once
#include "games/busyaces/BusyAcesGame.h"

// Fortune’s Favor: one deck; the four Aces start the foundations, which build up in suit;
// twelve tableau piles of one card build down in suit, and only a waste card may fill an
// empty one. The stock is dealt once.
class FortunesFavorClass : public BusyAcesGame {
 public:
  FortunesFavorClass();
};
