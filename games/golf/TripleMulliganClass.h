#pragma once
#include "games/golf/GolfFamily.h"

// Triple Mulligan: twelve fairway piles of four played onto one golf hole; each of three
// mulligans plays its one card onto the hole whatever the rank.
class TripleMulliganClass : public FairwayGame {
 public:
  TripleMulliganClass() : FairwayGame(QStringLiteral("Triple Mulligan")) {}

  void InitialDeal() override;
  void Initialize() override;
  void SetStackPositions() override;

  StackClass* tableau1 = nullptr;
  StackClass* tableau2 = nullptr;
  StackClass* tableau3 = nullptr;
  StackClass* tableau4 = nullptr;
  StackClass* tableau5 = nullptr;
  StackClass* tableau6 = nullptr;
  StackClass* tableau7 = nullptr;
  StackClass* mulligan1 = nullptr;
  StackClass* hole = nullptr;
  StackClass* tableau8 = nullptr;
  StackClass* mulligan2 = nullptr;
  StackClass* mulligan3 = nullptr;
  StackClass* tableau9 = nullptr;
  StackClass* tableau10 = nullptr;
  StackClass* tableau11 = nullptr;
  StackClass* tableau12 = nullptr;
};
