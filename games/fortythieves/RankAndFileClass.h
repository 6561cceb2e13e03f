#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Rank and File: ten columns of three face-down cards under one face-up card, built down
// in alternating colour; any such face-up run lifts as one.
class RankAndFileClass : public FortyThievesGame {
 public:
  RankAndFileClass();
};
