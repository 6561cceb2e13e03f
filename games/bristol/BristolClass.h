#pragma once
#include "games/bristol/BristolGame.h"

// Bristol: eight piles of three, Kings at the bottom, built down regardless of suit; the
// stock deals one card onto each of three waste piles; foundations up from the Ace
// regardless of suit.
class BristolClass : public BristolGame {
 public:
  BristolClass();
  // Foundations, a space, the waste piles and the stock in one row; the tableau under it.
  void SetStackPositions() override;
};
