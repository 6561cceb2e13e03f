#pragma once
#include "games/klondike/KlondikeGame.h"

// Whitehead: Klondike dealt all face up, whose columns build down in the same colour,
// give up only runs in suit and take any card when empty.
class WhiteheadClass : public KlondikeGame {
 public:
  WhiteheadClass();

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
};
