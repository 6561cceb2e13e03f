#pragma once
#include "games/generalspatience/GeneralsPatienceGame.h"

// Blondes and Brunettes: a ten-card reserve, foundations built up in alternating colour
// from the rank dealt to the first, nine tableau piles built down in alternating colour;
// the stock is dealt once, one card at a time.
class BlondesAndBrunettesClass : public GeneralsPatienceGame {
 public:
  BlondesAndBrunettesClass();
};
