#pragma once
#include "games/fan/FanGame.h"

// Super Flower Garden: La Belle Lucie with fans built down regardless of suit.
class SuperFlowerGardenClass : public FanGame {
 public:
  SuperFlowerGardenClass();
};
