#pragma once
#include "games/agnesbernauer/AgnesBernauerGame.h"

// Batsford: two packs; ten columns of 1 to 10 cards, only the top one face up, from which
// any face-up card moves with what lies on it; three reserve spaces for one King each;
// the stock dealt one card at a time to the waste pile, once.
class BatsfordClass : public AgnesBernauerGame {
 public:
  BatsfordClass();
  void SetStackPositions() override;

 protected:
  bool Drop(StackClass* pile) override;
  // A King put back on the space it was lifted from still makes a move.
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Reserve); }
};
