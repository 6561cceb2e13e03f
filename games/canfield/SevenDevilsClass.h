#pragma once
#include "games/canfield/CanfieldGame.h"

// Seven Devils: two packs; eight foundations build up in suit from the Ace; seven tableau
// piles dealt as a staircase build down in alternating colour, one card at a time, and
// any card fills a space; the seven reserve cards play only to the foundations; the
// stock deals one card at a time and is not redealt.
class SevenDevilsClass : public CanfieldGame {
 public:
  SevenDevilsClass();

  void SetStackPositions() override;

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  std::vector<StackClass*> AutoPlayPiles() const override;
};
