#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Quadruple Line: the eight Aces start on the foundations; twelve columns of four face-up
// cards build down in suit, one card moving at a time. An empty column takes a King, or
// any card from the waste pile.
class QuadrupleLineClass : public FortyThievesGame {
 public:
  QuadrupleLineClass();

 protected:
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
};
