#pragma once
#include "games/calculation/CalculationGame.h"

// Puss in Corner: four foundations on the Aces build up in their colour; the face-up
// stock plays to them or onto four waste piles at the corners, which one redeal gathers
// back into the stock.
class PussInCornerClass : public CalculationGame {
 public:
  PussInCornerClass();

  void SetStackPositions() override;
};
