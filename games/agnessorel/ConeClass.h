#pragma once
#include "games/agnessorel/AgnesSorelGame.h"

// Cone: two packs; seven columns dealt as a cone of 1, 2, 3, 4, 3, 2 and 1 face-up cards,
// built downward in alternating colour, King on Ace continuing; one foundation a suit,
// holding Ace to King twice; the stock's last four cards go to four reserves.
class ConeClass : public AgnesSorelGame {
 public:
  ConeClass();
  void SetStackPositions() override;

 protected:
  StackClass* PileAt(int x, int y) const override;
  void PressStock(StackClass* stock) override;
};
