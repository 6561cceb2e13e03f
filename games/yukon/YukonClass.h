#pragma once
#include "games/yukon/YukonGame.h"

// Yukon: seven columns built down in alternating colour, dealt 1 to 7 cards deep with
// four more face up on every column but the first.
class YukonClass : public YukonGame {
 public:
  YukonClass();
};
