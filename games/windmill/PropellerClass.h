#pragma once
#include "games/windmill/WindmillGame.h"

// Propeller, one deck: the four Aces lie aside on the hub for the whole game; four
// foundations in the corners between its arms are begun by any Two and built up to the
// King regardless of suit. Eight single-card tableau places form the arms of a cross
// round the hub; the player fills an empty one with any card. The stock deals one card
// at a time, once through.
class PropellerClass : public WindmillGame {
 public:
  PropellerClass();

  // The cross round the hub, the stock over the waste pile at its right: 7 card widths
  // and 5.5 card heights.
  void SetStackPositions() override;

  StackClass* Hub() const { return Group(mHub).front(); }

 protected:
  void DealStartCards() override;

 private:
  int mHub = 0;
};
