#pragma once
#include "games/agnesbernauer/AgnesBernauerGame.h"

// King Albert: the whole deck face up on nine columns of 1 to 9 cards and seven
// one-card reserves; single cards move, and an empty column takes any card.
class KingAlbertClass : public AgnesBernauerGame {
 public:
  KingAlbertClass();
  void SetStackPositions() override;
};
