#pragma once
#include "games/fifty/FiftyGame.h"

// Fifty: eight foundations up in suit from the Ace, the Ace of spades dealt onto the
// first; seven reserves of seven cards, the end card face up, whose end cards play to
// the foundations and the waste pile, an emptied reserve taking any one card. The stock
// deals three cards at a time onto the waste pile, which builds up or down in the other
// colour, King and Ace neighbours; it takes the waste pile back once.
class FiftyClass : public FiftyGame {
 public:
  FiftyClass();

  void SetStackPositions() override;
};
