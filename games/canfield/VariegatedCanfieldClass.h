#pragma once
#include "games/canfield/CanfieldGame.h"

// Variegated Canfield, two decks: the eight Aces start the foundations, which build up in
// suit to the King; a reserve of thirteen face-up cards feeds five tableau piles built
// down in alternating colour; the stock deals three at a time onto a fan over the waste
// pile and may be redealt twice (mExtraData counts the redeals made).
class VariegatedCanfieldClass : public CanfieldGame {
 public:
  VariegatedCanfieldClass();

  void SetStackPositions() override;
};
