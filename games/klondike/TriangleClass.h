#pragma once
#include "games/klondike/KlondikeGame.h"

// Triangle: two packs, eight foundations and eight columns of one to eight face-up cards
// built down in suit; runs in suit lift whole, any card or run fills an empty column, and
// the waste pile may be turned over into the stock once. Cards from a column never go
// onto a column longer than theirs was.
class TriangleClass : public KlondikeGame {
 public:
  TriangleClass();

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Drop(StackClass* pile) override;
};
