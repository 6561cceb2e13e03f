#pragma once
#include "games/pyramid/PairingGame.h"

// Fifteens: sixteen piles of one card in two rows, played by presses alone. An Ace to
// Nine goes onto the builder while the builder's ranks total at most 15; at exactly 15
// they are discarded and every empty pile is filled from the stock. A Ten or court card
// takes the other three of its rank with it when all four lie on the tableau, and their
// four piles are filled.
class FifteensClass : public PairingGame {
 public:
  FifteensClass();

  void SetStackPositions() override;
  StackClass* Builder() const { return Group(mBuilderRow).front(); }

 protected:
  // Only the builder takes a card, and only from a press.
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // The whole move happens at the press: nothing is ever picked up.
  void Press(StackClass* pile, int x, int y) override;

 private:
  void DiscardFifteen();
  void DiscardFour(StackClass* pressed);
  // Each empty pile among these takes the stock's top card, in order.
  void Refill(const std::vector<StackClass*>& piles);

  int mBuilderRow = 0;
};
