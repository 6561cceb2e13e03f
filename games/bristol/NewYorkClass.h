#pragma once
#include "games/bristol/BristolGame.h"

// New York: two packs; eight foundations up in suit from the rank dealt to the first,
// King to Ace continuing; eight piles of one card built down in alternating colour; an
// open stock whose top card plays anywhere, also onto any of three waste piles. Only the
// stock and the waste piles fill an empty pile.
class NewYorkClass : public BristolGame {
 public:
  NewYorkClass();
  // Foundations over the tableau, the stock and the waste piles in a column half a card
  // width to their right.
  void SetStackPositions() override;
};
