#pragma once
#include "games/fifty/FiftyGame.h"

// Wheatsheaf: four foundations up in suit from their Aces and four down in suit from
// their Kings in one row, eight tableau piles of one card under them building up or
// down in suit. A pile that empties takes the waste pile's top card at once, or the
// stock's; the stock deals one card at a time and is not redealt.
class WheatsheafClass : public FiftyGame {
 public:
  WheatsheafClass();

  void SetStackPositions() override;
};
