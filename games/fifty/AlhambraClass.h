#pragma once
#include "games/fifty/FiftyGame.h"

// Alhambra: four foundations up in suit from their Aces and four down in suit from their
// Kings, all dealt at the start; eight reserves of four face-up cards whose end cards
// play to the foundations or onto the waste pile, which builds up or down in suit, King
// and Ace neighbours. The stock deals one card at a time and takes the waste pile back
// twice; mExtraData counts those redeals.
class AlhambraClass : public FiftyGame {
 public:
  AlhambraClass();

  void SetStackPositions() override;
};
