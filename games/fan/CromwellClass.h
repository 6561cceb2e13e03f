#pragma once
#include "games/fan/FanGame.h"

// Cromwell: two packs dealt face up, four to each of twenty-six fans, built down in suit;
// a card lifts with the cards on it when they run down in its suit.
class CromwellClass : public FanGame {
 public:
  CromwellClass();

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
};
