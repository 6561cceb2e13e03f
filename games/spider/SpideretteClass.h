#pragma once
#include "games/spider/SpiderFamily.h"

// Spiderette: Spider with one pack on seven tableau piles dealt as a staircase of 1 to 7
// cards.
class SpideretteClass : public SpiderFamilyGame {
 public:
  SpideretteClass();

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
