#pragma once
#include "games/windmill/WindmillGame.h"

// Frayed Carpet, one deck: the four Aces begin the foundations, built up in suit to the
// King; sixteen single cards form a carpet of rows of three, five, five and three, which
// play only to the foundations. An empty place in the carpet takes only the waste
// pile's top card. The stock deals one card at a time, once through.
class FrayedCarpetClass : public WindmillGame {
 public:
  FrayedCarpetClass();

  // Two foundations each side of the carpet, the stock over the waste pile at the right:
  // 9 card widths, centred.
  void SetStackPositions() override;

 protected:
  void DealStartCards() override;
  // Where the stock and the waste pile meet, a press goes to the waste pile.
  StackClass* PileAt(int x, int y) const override;
};
