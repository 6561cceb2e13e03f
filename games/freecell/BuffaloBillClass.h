#pragma once
#include "games/freecell/TwoSidedGame.h"

// Buffalo Bill, two decks: 26 piles of four whose top cards play to eight cells of one
// card or to foundations on two sides, the left built up from the Ace, the right down
// from the King, each suit at most once on each side.
class BuffaloBillClass : public TwoSidedGame {
 public:
  BuffaloBillClass();

  // A grid thirteen cards wide: the two foundation rows with a gap between the sides,
  // the cells half a card in, then two rows of thirteen piles.
  void SetStackPositions() override;
};
