#pragma once
#include "games/colorado/ColoradoGame.h"

// Double Line, two decks: two-sided foundations; twenty tableau piles in two rows that
// hold two cards each, take only the waste pile's top card and give their top card only
// to a foundation; a stock dealt one card at a time to the waste pile, once through. A
// tableau pile a card going home empties is refilled at once from the stock, or the
// waste pile once the stock is empty.
class DoubleLineClass : public ColoradoGame {
 public:
  DoubleLineClass();

  // The foundations over the two tableau rows, the waste pile and the stock under the
  // middle columns: 10 card widths, centred.
  void SetStackPositions() override { PlaceOverWasteAndStock(); }
};
