#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Emporer: ten columns of three face-down cards under one face-up card, built down in
// alternating colour; a face-down end card is turned up by a press and takes any card,
// and foundation cards may be taken back.
class EmporerClass : public FortyThievesGame {
 public:
  EmporerClass();

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
};
