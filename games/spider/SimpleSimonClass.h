#pragma once
#include "games/spider/SpiderGame.h"

// Simple Simon: one pack dealt face up on ten tableau piles, eight cards down to one; no
// stock. Runs of one suit move onto any card one rank higher or into a space.
class SimpleSimonClass : public SpiderGame {
 public:
  SimpleSimonClass();
};
