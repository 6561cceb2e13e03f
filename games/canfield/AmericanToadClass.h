#pragma once
#include "games/canfield/CanfieldGame.h"

// American Toad, two decks: a reserve of twenty face-up cards feeds eight tableau piles
// built down in suit; eight foundations build up in suit from the rank dealt to the
// first one; the stock deals one card at a time and may be redealt once
// (mExtraData counts the redeals made).
class AmericanToadClass : public CanfieldGame {
 public:
  AmericanToadClass();

  void SetStackPositions() override;
};
