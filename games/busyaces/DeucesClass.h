#pragma once
#include "games/busyaces/BusyAcesGame.h"

// Deuces: the eight Twos start the foundations, which build up in suit to the King and
// then the Ace; ten tableau piles build down in suit, a King going on an Ace, and are
// refilled at once from the waste pile or the stock. The waste pile can be turned over
// once; mExtraData counts that turn.
class DeucesClass : public BusyAcesGame {
 public:
  DeucesClass();
};
