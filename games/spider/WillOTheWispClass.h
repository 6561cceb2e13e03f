#pragma once
#include "games/spider/SpiderGame.h"

// Will o' the Wisp: Spiderette dealt as three cards on every tableau pile.
class WillOTheWispClass : public SpiderGame {
 public:
  WillOTheWispClass();
};
