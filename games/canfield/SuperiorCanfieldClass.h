#pragma once
#include "games/canfield/CanfieldGame.h"

// Superior Canfield: Canfield with the whole reserve face up and fanned, tableau piles
// that lift from any card, and spaces that the player fills with any card or run; the
// reserve never fills them itself.
class SuperiorCanfieldClass : public CanfieldGame {
 public:
  SuperiorCanfieldClass();

 protected:
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
};
