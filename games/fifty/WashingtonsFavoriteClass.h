#pragma once
#include "games/fifty/FiftyGame.h"

// Washington’s Favorite: St. Helena's ring with foundations built regardless of suit,
// down from the Kings and up from the Aces, and one redeal of the tableau; mExtraData
// counts it.
class WashingtonsFavoriteClass : public FiftyGame {
 public:
  WashingtonsFavoriteClass();

  void SetStackPositions() override;
};
