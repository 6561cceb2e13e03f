#pragma once
#include "games/agnessorel/AgnesSorelGame.h"

// Agnes Sorel: seven columns of 1 to 7 face-up cards built downward in colour, King on
// Ace continuing, whose same-colour sequences move only whole; foundations from the rank
// of the card dealt to the first. Only the stock fills an empty column.
class AgnesSorelClass : public AgnesSorelGame {
 public:
  AgnesSorelClass();
};
