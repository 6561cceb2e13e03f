#pragma once
#include "games/pyramid/PairingGame.h"

// Baroness: five tableau piles of one card; each press on the stock deals a card onto
// every pile, and its last two cards onto two holders. Only the top cards play: two
// whose ranks total 13 leave together, and a King leaves alone at a press.
class BaronessClass : public PairingGame {
 public:
  BaronessClass();

  void SetStackPositions() override;
  const std::vector<StackClass*>& Holders() const { return Reserves(); }

 protected:
  void Press(StackClass* pile, int x, int y) override;
  // One move however many cards it deals.
  void PressStock(StackClass* stock) override;
};
