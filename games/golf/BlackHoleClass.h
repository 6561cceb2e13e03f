#pragma once
#include "games/golf/FairwayGame.h"

// Black Hole: seventeen fans of three face-up cards around the black hole, which starts
// with the Ace of spades and takes every card one rank above or below its top card.
class BlackHoleClass : public FairwayGame {
 public:
  BlackHoleClass();

  void InitialDeal() override;
  void SetStackPositions() override;

 protected:
  // A press anywhere on a fan plays its top card.
  CardClass* PressedCard(StackClass* pile, int x, int y) const override;
};
