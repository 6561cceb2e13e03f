#pragma once
#include "games/bristol/BristolGame.h"

// Unlucky Thirteen: two packs; thirteen one-card reserves refilled from the stock; eight
// foundations up in suit from the rank dealt to the first, King to Ace continuing; eight
// piles of four built down regardless of suit, runs moving whole, King on Ace; an open
// stock whose top card plays anywhere, also onto any of eight waste piles.
class UnluckyThirteenClass : public BristolGame {
 public:
  UnluckyThirteenClass();
  // The reserves in a row; under them the foundations over the tableau, two columns of
  // waste piles and the stock.
  void SetStackPositions() override;
};
