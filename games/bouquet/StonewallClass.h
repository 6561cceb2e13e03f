#pragma once
#include "games/bouquet/BouquetGame.h"

// Stonewall: Bouquet's table, but its tableau piles are dealt face down and face up in
// turn and build down in alternating colour; a face-up run in alternating colour moves
// as one, and a face-down card left on top turns up.
class StonewallClass : public BouquetGame {
 public:
  StonewallClass();

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  void Press(StackClass* pile, int x, int y) override;
};
