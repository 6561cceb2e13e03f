#pragma once
#include "games/agnessorel/AgnesSorelGame.h"

// Giant: Carlton with one card dealt to each column; once the stock is empty, a
// foundation's top card may come back to a column, giving back its points.
class GiantClass : public AgnesSorelGame {
 public:
  GiantClass();

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
};
