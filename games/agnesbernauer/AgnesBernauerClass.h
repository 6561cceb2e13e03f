#pragma once
#include "games/agnesbernauer/AgnesBernauerGame.h"

// Agnes Bernauer: seven columns of 1 to 7 face-up cards built downward in alternating
// colour, King on Ace continuing; foundations from the rank of the card dealt to the
// first; seven reserves that the stock deals one card to at each press.
class AgnesBernauerClass : public AgnesBernauerGame {
 public:
  AgnesBernauerClass();
  void SetStackPositions() override;

 protected:
  void PressStock(StackClass* stock) override;
};
