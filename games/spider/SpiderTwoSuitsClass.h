#pragma once
#include "games/spider/SpiderFamily.h"

// Spider Two Suits: Spider with the hearts and spades of four packs; clubs and diamonds
// are set aside before the deal.
class SpiderTwoSuitsClass : public SpiderFamilyGame {
 public:
  SpiderTwoSuitsClass();

  void InitialDeal() override;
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
  StackClass* tableau8 = nullptr;
  StackClass* tableau9 = nullptr;
  StackClass* tableau10 = nullptr;
  StackClass* invisibleHolder = nullptr;

 protected:
  int DealCount(int index) const override;
};
