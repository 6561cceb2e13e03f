#pragma once
#include "games/pyramid/ThirteensGame.h"

// Ziggurat: 32 cards in eight stepped rows, the spades kept back under the stock, pairs
// totalling 13 and lone Kings to the discard pile, the stock redealt without limit.
class ZigguratClass : public ThirteensGame {
 public:
  ZigguratClass();

 protected:
  // Deals as Pyramid does; on the empty stock, gathers both waste piles back into it.
  void PressStock(StackClass* stock) override;
};
