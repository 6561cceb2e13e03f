#pragma once
#include "games/windmill/WindmillGame.h"

// Corners, one deck: a foundation of each suit in the corners of a square, begun by the
// first card of its suit the deck gives and built up in suit from there, King to Ace
// continuing; five single cards in a cross inside, which go only to the foundations and
// are refilled at once from the stock, or from the waste pile once the stock is empty.
// The stock deals one card at a time and is turned over twice (mExtraData counts the
// redeals made).
class CornersClass : public WindmillGame {
 public:
  CornersClass();

  // A square four cards high with the foundations in its corners, the stock and the
  // waste pile half a card to its right: 5.5 card widths, centred.
  void SetStackPositions() override;

 protected:
  void DealStartCards() override;
};
