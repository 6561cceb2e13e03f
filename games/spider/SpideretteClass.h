#pragma once
#include "games/spider/SpiderGame.h"

// Spiderette: Spider with one pack on seven tableau piles dealt as a staircase of 1 to 7
// cards.
class SpideretteClass : public SpiderGame {
 public:
  SpideretteClass();
};
