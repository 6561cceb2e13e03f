#pragma once
#include "games/agnesbernauer/AgnesBernauerGame.h"

// Raglan: the four Aces on the foundations, the rest face up on nine columns of 1 to 7,
// 7 and 7 cards and six one-card reserves; single cards move, and an empty column takes
// any card.
class RaglanClass : public AgnesBernauerGame {
 public:
  RaglanClass();
  void SetStackPositions() override;
};
