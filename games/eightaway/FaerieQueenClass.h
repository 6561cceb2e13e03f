#pragma once
#include "games/eightaway/EightAwayGame.h"

// Faerie Queen: the stock feeds a King Row, which builds down regardless of suit once the
// stock is used up; foundations up regardless of suit from the Ace to the Queen.
class FaerieQueenClass : public EightAwayGame {
 public:
  FaerieQueenClass();
};
