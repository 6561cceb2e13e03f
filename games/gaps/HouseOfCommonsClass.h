#pragma once
#include "games/gaps/GapsGame.h"

// House of Commons: Ace to 10 in four rows of ten, the Aces out; one redeal.
class HouseOfCommonsClass : public GapsGame {
 public:
  HouseOfCommonsClass();
};
