#pragma once
#include <vector>

#include "games/common/PatienceGame.h"

// Lady of the Manor: two packs. The eight Aces start the foundations, which build up
// whatever the suit; four floors of twelve cards show only their top card, and every
// other card goes to the manor of its rank, which stand in an arch around them. Only
// top cards move, and only onto the foundations.
class LadyOfTheManorClass : public PatienceGame {
 public:
  LadyOfTheManorClass();

  void InitialDeal() override;
  void SetStackPositions() override;

  const std::vector<StackClass*>& Floors() const { return Group(mFloorGroup); }
  // The manor of a rank, 2 to 13.
  StackClass* Manor(int rank) const;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;

 private:
  int mFloorGroup = 0;
  int mFirstManorGroup = 0;
};
