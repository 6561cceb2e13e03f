#pragma once
#include "games/spider/SpiderGame.h"

// Spider Two Suits: Spider with the hearts and spades of four packs; clubs and diamonds
// are set aside before the deal.
class SpiderTwoSuitsClass : public SpiderGame {
 public:
  SpiderTwoSuitsClass();
};
