#pragma once
#include "games/colorado/ColoradoGame.h"

// Grandfather's Patience, two decks: Double Line's game with one redeal of the stock
// (mExtraData counts it): two-sided foundations, twenty piles of up to two cards fed from
// the waste pile and refilled from the stock, or the waste pile once the stock is empty.
class GrandfathersPatienceClass : public ColoradoGame {
 public:
  GrandfathersPatienceClass();

  void SetStackPositions() override { PlaceOverWasteAndStock(); }
};
