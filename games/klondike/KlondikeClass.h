#pragma once
#include "games/klondike/KlondikeGame.h"

// Klondike: seven columns built down in alternating colour, four foundations up in suit
// from the Ace, a stock dealt one card at a time to the waste pile, no redeal. A column
// gives up its end card or its whole face-up run, nothing between.
class KlondikeClass : public KlondikeGame {
 public:
  KlondikeClass();

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  void Press(StackClass* pile, int x, int y) override;
};
