#pragma once
#include "games/spider/SpiderGame.h"

// Spider: two packs on ten tableau piles; a run lifts when it descends in one suit.
class SpiderClass : public SpiderGame {
 public:
  SpiderClass();
};
