#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Deauville: ten columns of three face-down cards under one face-up card, built down in
// alternating colour; a face-down end card stays down until a press turns it up, and
// takes any card meanwhile.
class DeauvilleClass : public FortyThievesGame {
 public:
  DeauvilleClass();
};
