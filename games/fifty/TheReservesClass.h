#pragma once
#include "games/fifty/FiftyGame.h"

// The Reserves: Alhambra's play with four reserves of twelve face-up cards, under a row
// of four foundations up in suit from their Aces, half a card apart from four down in
// suit from their Kings.
class TheReservesClass : public FiftyGame {
 public:
  TheReservesClass();

  void SetStackPositions() override;
};
