#pragma once
#include "games/golf/FairwayGame.h"

// Triple Mulligan: twelve fairway piles of four played onto one golf hole; each of three
// mulligans plays its one card onto the hole whatever the rank.
class TripleMulliganClass : public FairwayGame {
 public:
  TripleMulliganClass();

  void InitialDeal() override;
  void SetStackPositions() override;
};
