#pragma once
#include "games/busyaces/BusyAcesGame.h"

// Simplicity: one deck; the card dealt after the tableau starts the first foundation, and
// its rank every foundation, which builds up in suit from it past the King to the Ace.
// Twelve tableau piles of one card build down in alternating colour, a King going on an
// Ace, and an empty one takes any card. The stock is dealt once.
class SimplicityClass : public BusyAcesGame {
 public:
  SimplicityClass();
};
