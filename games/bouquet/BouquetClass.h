#pragma once
#include "games/bouquet/BouquetGame.h"

// Bouquet: six tableau piles of six face-up cards build down regardless of suit, one
// card at a time, and take any card when empty; sixteen reserves of one card each.
class BouquetClass : public BouquetGame {
 public:
  BouquetClass();
};
