#pragma once
#include "games/canfield/CanfieldGame.h"

// Chameleon: a twelve-card reserve feeds three tableau piles built down in any suit,
// King on Ace; foundations build up in suit from the rank dealt to the first one; the
// stock deals one card at a time and is not redealt.
class ChameleonClass : public CanfieldGame {
 public:
  ChameleonClass();

  void SetStackPositions() override;
};
