#pragma once
#include "games/spider/SpiderFamily.h"

// Will o' the Wisp: Spiderette dealt as three cards on every tableau pile.
class WillOTheWispClass : public SpiderFamilyGame {
 public:
  WillOTheWispClass();

  void Initialize() override;
  void SetStackPositions() override;

  // Bound to the family's piles by Initialize (stock and wastepile are the family's).
  StackClass* tableau1 = nullptr;
  StackClass* tableau2 = nullptr;
  StackClass* tableau3 = nullptr;
  StackClass* tableau4 = nullptr;
  StackClass* tableau5 = nullptr;
  StackClass* tableau6 = nullptr;
  StackClass* tableau7 = nullptr;

 protected:
  int DealCount(int index) const override;
};
