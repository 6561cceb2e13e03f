#pragma once
#include "games/agnessorel/AgnesSorelGame.h"

// Easthaven: seven columns of two face-down cards under a face-up one, built downward
// in alternating colour; runs move whole, and an empty column takes a King.
class EasthavenClass : public AgnesSorelGame {
 public:
  EasthavenClass();
};
