#pragma once
#include "games/fan/FanFamily.h"

// Scotch Patience: La Belle Lucie's fans without redeals; fans build down regardless of
// suit, an empty fan takes a King, foundations build up in alternating colour.
class ScotchPatienceClass : public FanFamilyGame {
 public:
  ScotchPatienceClass();

 protected:
  bool FanTakes(const CardClass* top, const CardClass* moving) const override;
  bool FoundationTakes(const CardClass* top, const CardClass* card) const override;
};
