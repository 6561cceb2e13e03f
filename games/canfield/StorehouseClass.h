#pragma once
#include "games/canfield/CanfieldGame.h"

// Storehouse: the four 2s start the foundations, which build up in suit to the King and
// then the Ace; a thirteen-card reserve feeds four tableau piles built down in suit, King
// on Ace; the stock deals one card at a time and may be redealt twice (mExtraData counts
// the redeals made).
class StorehouseClass : public CanfieldGame {
 public:
  StorehouseClass();

  void SetStackPositions() override;
};
