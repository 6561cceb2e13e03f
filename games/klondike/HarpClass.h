#pragma once
#include "games/klondike/KlondikeGame.h"

// Harp: Gargantua's table, whose columns give up their end card or a face-up King with
// the cards on it, and whose waste pile is turned over as often as the player likes.
class HarpClass : public KlondikeGame {
 public:
  HarpClass();

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
};
