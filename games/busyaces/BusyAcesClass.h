#pragma once
#include "games/busyaces/BusyAcesGame.h"

// Busy Aces: eight foundations up in suit from the Aces, twelve tableau piles of one card
// built down in suit, and a stock dealt once to the waste pile; only a waste card may
// fill an empty tableau pile.
class BusyAcesClass : public BusyAcesGame {
 public:
  BusyAcesClass();
};
