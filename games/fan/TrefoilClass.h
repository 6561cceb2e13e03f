#pragma once
#include "games/fan/FanGame.h"

// Trefoil: the four Aces start on the foundations and the rest go three to each of
// sixteen fans, built down in suit; the fans are redealt twice a game.
class TrefoilClass : public FanGame {
 public:
  TrefoilClass();

  void InitialDeal() override;
};
