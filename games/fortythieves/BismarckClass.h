#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Bismarck: twelve columns of four face-up cards built down in suit, any run in suit
// moving as one; an empty column takes exactly two cards; the stock deals one card at a
// time and may be redealt once (mExtraData counts the redeals made).
class BismarckClass : public FortyThievesGame {
 public:
  BismarckClass();

 protected:
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Drop(StackClass* pile) override;
};
