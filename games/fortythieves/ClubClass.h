#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Club: eight columns and, half a card apart, three more, each dealt one face-down and two
// face-up cards and built down in alternating colour; a card from the three right columns
// may not go to the eight left ones, which the player is told.
class ClubClass : public FortyThievesGame {
 public:
  ClubClass();

  void SetStackPositions() override;

 protected:
  bool Drop(StackClass* pile) override;
};
