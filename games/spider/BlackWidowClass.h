#pragma once
#include "games/spider/SpiderGame.h"

// Black Widow: Spider in which any run descending one rank at a time lifts, whatever its
// suits; the waste pile still takes only one suit.
class BlackWidowClass : public SpiderGame {
 public:
  BlackWidowClass();
};
