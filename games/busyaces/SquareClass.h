#pragma once
#include "games/busyaces/BusyAcesGame.h"

// Square: eight foundations begun by Twos of any suit build up in suit to the King and
// then the Ace; twelve tableau piles round them build down in suit, a King going on an
// Ace, and are refilled at once from the waste pile or the stock. The waste pile can be
// turned over once; mExtraData counts that turn.
class SquareClass : public BusyAcesGame {
 public:
  SquareClass();
};
