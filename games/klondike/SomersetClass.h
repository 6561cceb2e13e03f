#pragma once
#include "games/klondike/KlondikeGame.h"

// Somerset: one pack dealt face up into ten columns of 1 to 8, 8 and 8 cards, with no
// stock. Only end cards move, one at a time; columns build down in alternating colour,
// any card fills an empty one, and a foundation's top card may come back into play.
class SomersetClass : public KlondikeGame {
 public:
  SomersetClass();

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  // A foundation's card put back on it is a move of its own.
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Foundation); }
};
