#pragma once
#include "games/bouquet/BouquetGame.h"

// Brigade: the four Aces start on the foundations; seven tableau piles of five face-up
// cards build down regardless of suit, one card at a time; thirteen reserves of one card
// each, a quarter card width apart.
class BrigadeClass : public BouquetGame {
 public:
  BrigadeClass();
};
