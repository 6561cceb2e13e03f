#pragma once
#include "games/eightaway/EightAwayGame.h"

// King and Queen: the stock feeds a King Row; foundations up regardless of suit from the Ace
// to the Jack, the Queens to a Queen Row. Once the stock is used up a pile of fewer than
// four cards takes any card.
class KingAndQueenClass : public EightAwayGame {
 public:
  KingAndQueenClass();

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
};
