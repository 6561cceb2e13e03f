#pragma once
#include "games/fifty/FiftyGame.h"

// Box Kite: four foundations down in suit from their Kings over four up in suit from
// their Aces, ringed by twelve squared tableau piles of eight cards that build up or down
// on any suit, King and Ace neighbours. An emptied pile stays empty. A foundation's top
// card above its base card can come back to the tableau or cross to the other foundation
// of its suit.
class BoxKiteClass : public FiftyGame {
 public:
  BoxKiteClass();

  void SetStackPositions() override;

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool TakesBack(const StackClass* /*pile*/) const override { return false; }
};
