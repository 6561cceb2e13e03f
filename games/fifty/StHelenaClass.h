#pragma once
#include "games/fifty/FiftyGame.h"

// St. Helena: four foundations down in suit from their Kings over four up in suit from
// their Aces, ringed by twelve squared tableau piles of eight cards that build up or
// down on any suit; an empty pile takes any card. Until the first redeal the top row of
// the ring plays only to the Kings' foundations and the bottom row only to the Aces'.
// The redeal pile gathers the tableau and deals it round again, twice in a game;
// mExtraData counts those redeals.
class StHelenaClass : public FiftyGame {
 public:
  StHelenaClass();

  void SetStackPositions() override;
};
