#pragma once
#include "games/agnesbernauer/AgnesBernauerGame.h"

// Miss Milligan: two packs; eight columns of one card each, the stock dealing one card to
// the end of every column; once the stock is empty, the reserve takes one run from a
// column at a time ("waiving") and gives its cards back one run at a time.
class MissMilliganClass : public AgnesBernauerGame {
 public:
  MissMilliganClass();
  void SetStackPositions() override;

  StackClass* Reserve() const { return Reserves().front(); }

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
};
