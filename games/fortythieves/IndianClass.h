#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Indian: ten columns of one face-down and two face-up cards, built down on any suit but
// the card's own; the waste pile shows only its top card.
class IndianClass : public FortyThievesGame {
 public:
  IndianClass();
};
