#pragma once
#include "games/windmill/WindmillGame.h"

// Emporer of Germany, one deck: the King of hearts lies aside in a cross of four
// foundations begun by the deal with the Ace of hearts and the other three Kings, each
// built up in suit to its Queen (a King followed by the Ace). Four tableau piles, one
// card each at the deal, are built down regardless of suit; an empty one takes any card.
// The stock deals one card at a time and is turned over once (mExtraData counts it).
class EmporerOfGermanyClass : public WindmillGame {
 public:
  EmporerOfGermanyClass();

  // A tableau column on each side of the cross, the stock over the waste pile at the
  // right: 7.5 card widths, centred.
  void SetStackPositions() override;

  StackClass* Emporer() const { return Group(mEmporer).front(); }

 protected:
  void DealStartCards() override;

 private:
  int mEmporer = 0;
};
