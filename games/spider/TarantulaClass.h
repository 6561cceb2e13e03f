#pragma once
#include "games/spider/SpiderGame.h"

// Tarantula: Spider in which a run lifts when it descends in one colour; the waste pile
// still takes only one suit.
class TarantulaClass : public SpiderGame {
 public:
  TarantulaClass();
};
