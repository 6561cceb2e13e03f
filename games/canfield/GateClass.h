#pragma once
#include "games/canfield/CanfieldGame.h"

// Gate: two reserves of five cards at the table's edges fill the spaces of eight tableau
// piles built down in alternating colour; foundations build up in suit from the Ace; the
// stock deals one card at a time and is not redealt.
class GateClass : public CanfieldGame {
 public:
  GateClass();

  void SetStackPositions() override;
};
