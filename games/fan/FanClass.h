#pragma once
#include "games/fan/FanGame.h"

// Fan: eighteen fans built down in suit; an empty fan takes a King. No redeal.
class FanClass : public FanGame {
 public:
  FanClass();
};
