#pragma once
#include "games/yukon/YukonGame.h"

// Russian Solitaire: Yukon with the columns built down in suit.
class RussianSolitaireClass : public YukonGame {
 public:
  RussianSolitaireClass();
};
