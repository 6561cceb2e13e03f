#pragma once
#include "games/calculation/CalculationGame.h"

// S: two decks; thirteen foundations along the letter S, each on a spade of its own rank,
// build up regardless of suit, the Ace after the King, to eight cards; the stock plays to
// them or onto two waste piles. No redeal.
class SClass : public CalculationGame {
 public:
  SClass();

  void SetStackPositions() override;

 private:
  // A foundation on each spade from the Seven round to the Six.
  static Setup Spades();
};
