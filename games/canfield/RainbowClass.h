#pragma once
#include "games/canfield/CanfieldGame.h"

// Rainbow: a thirteen-card reserve feeds four tableau piles built down in alternating
// colour, King on Ace, moved by their end card or whole; foundations build up in suit from
// the rank dealt to the first one; the stock deals one card at a time and may be redealt
// twice (mExtraData counts the redeals made).
class RainbowClass : public CanfieldGame {
 public:
  RainbowClass();

  void SetStackPositions() override;
};
