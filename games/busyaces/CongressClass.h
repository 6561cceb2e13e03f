#pragma once
#include "games/busyaces/BusyAcesGame.h"

// Congress: eight foundations up in suit from the Aces between two columns of four
// tableau piles built down regardless of suit; a tableau pile that empties is filled at
// once from the waste pile, or the stock while the waste pile is empty.
class CongressClass : public BusyAcesGame {
 public:
  CongressClass();

  void SetStackPositions() override;
};
