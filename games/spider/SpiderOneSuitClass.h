#pragma once
#include "games/spider/SpiderGame.h"

// Spider One Suit: Spider with the 104 spades of eight packs; the other suits are set
// aside before the deal.
class SpiderOneSuitClass : public SpiderGame {
 public:
  SpiderOneSuitClass();
};
