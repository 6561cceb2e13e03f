#pragma once
#include "games/calculation/CalculationGame.h"

// Shifting: the whole deck in the stock; four foundations build up from the Aces
// regardless of suit; four tableau piles take stock cards, and a tableau pile's top card
// may shift onto another one rank higher, or a King into a space.
class ShiftingClass : public CalculationGame {
 public:
  ShiftingClass();

 protected:
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
};
