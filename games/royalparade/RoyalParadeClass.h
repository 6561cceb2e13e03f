#pragma once
#include "games/royalparade/RoyalParadeGame.h"

// Royal Parade: every foundation and reserve dealt from the shuffled packs; the stock
// deals whatever the foundations hold.
class RoyalParadeClass : public RoyalParadeGame {
 public:
  RoyalParadeClass();
};
