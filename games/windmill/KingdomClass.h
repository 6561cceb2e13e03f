#pragma once
#include "games/windmill/WindmillGame.h"

// Kingdom, two decks: eight foundations built up from the Ace to the King regardless of
// suit, the first begun by the deal with the Ace of spades; eight single-card tableau
// places that the player fills with any card; the stock dealt one card at a time, once.
class KingdomClass : public WindmillGame {
 public:
  KingdomClass();

  // The foundations in a row, the tableau under them, the stock and the waste pile under
  // the middle of the tableau: 8 card widths, centred.
  void SetStackPositions() override;

 protected:
  void DealStartCards() override;
};
