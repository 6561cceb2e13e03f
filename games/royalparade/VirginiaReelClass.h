#pragma once
#include "games/royalparade/RoyalParadeGame.h"

// Virginia Reel: Royal Parade with the three bases dealt at the head of their rows, and
// no deal from the stock while a foundation is empty.
class VirginiaReelClass : public RoyalParadeGame {
 public:
  VirginiaReelClass();
};
