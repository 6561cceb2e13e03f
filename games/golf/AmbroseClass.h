#pragma once
#include "games/golf/FairwayGame.h"

// Ambrose: eight fairway piles played onto two golf holes, each with a mulligan of two
// face-down cards that deals onto it whatever the rank.
class AmbroseClass : public FairwayGame {
 public:
  AmbroseClass();

  void InitialDeal() override;
  void SetStackPositions() override;
};
