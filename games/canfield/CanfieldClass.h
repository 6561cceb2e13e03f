#pragma once
#include "games/canfield/CanfieldGame.h"

// Canfield: a thirteen-card reserve feeds four tableau piles built down in alternating
// colour; foundations build up in suit from the rank dealt to the first one; the stock
// deals three at a time onto a fan over the waste pile, with unlimited redeals.
class CanfieldClass : public CanfieldGame {
 public:
  CanfieldClass();
};
