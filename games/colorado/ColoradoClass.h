#pragma once
#include "games/colorado/ColoradoGame.h"

// Colorado, two decks: two-sided foundations, twenty single cards in two rows that go
// only home, and a stock whose face-up top card goes home or onto any tableau pile. A
// tableau pile a card going home empties is refilled at once from the stock.
class ColoradoClass : public ColoradoGame {
 public:
  ColoradoClass();

  // The foundations over the two tableau rows, the stock centred under them: 10 card
  // widths, centred.
  void SetStackPositions() override;
};
