#pragma once
#include "games/freecell/CellGame.h"

// Honeybees: six hives that start with one card each and build upward by any suit but
// that of the card below, King to Ace continuing; six flowers whose end cards play and
// which are never built on; four honeybees of one card.
class HoneybeesClass : public CellGame {
 public:
  HoneybeesClass();

  void InitialDeal() override;
  // The hives in a hexagon four cards wide with the honeybees under it, the flowers side
  // by side to its right half a card apart from it.
  void SetStackPositions() override;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const override {
    return false;
  }
};
