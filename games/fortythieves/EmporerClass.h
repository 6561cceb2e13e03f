#pragma once
#include "games/fortythieves/FortyThievesFamily.h"

// Emporer: ten columns of three face-down cards under one face-up card, built down in
// alternating colour; a face-down top card is turned up by a press and takes any card,
// and foundation cards may be taken back.
class EmporerClass : public FortyThievesFamilyGame {
 public:
  EmporerClass();

 protected:
  void MouseDownTableau(int x, int y, StackClass* pile) override;
  void MouseDownFoundation(int x, int y, StackClass* pile) override;
  bool ColumnTakes(const StackClass* pile, const CardClass* moving) const override;
};
