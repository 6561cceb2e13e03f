#pragma once
#include "games/pyramid/ThirteensGame.h"

// Pyramid: 28 cards in a triangle of seven rows, pairs totalling 13 and lone Kings to the
// discard pile, a stock turned once onto two waste piles.
class PyramidClass : public ThirteensGame {
 public:
  PyramidClass();
};
