#pragma once
#include "games/golf/GolfFamily.h"

// Ambrose: eight fairway piles played onto two golf holes, each with a mulligan of two
// face-down cards that deals onto it whatever the rank.
class AmbroseClass : public FairwayGame {
 public:
  AmbroseClass() : FairwayGame(QStringLiteral("Ambrose")) {}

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
  StackClass* hole1 = nullptr;
  StackClass* hole2 = nullptr;
  StackClass* mulligan2 = nullptr;
  StackClass* tableau8 = nullptr;
};
