#pragma once
#include "games/freecell/FreeCellFamily.h"

class StackClass;

// Baker’s Eleven: eleven columns built down in suit, four cells of one card, four
// foundations up in suit whose top cards may come back into play.
class BakersElevenClass : public CellGameClass {
 public:
  BakersElevenClass();

  void Initialize() override;
  void SetStackPositions() override;

  // Created as foundations 0-3, tableau1 to tableau11 4-14, reserves 15-18.
  StackClass* foundation1 = nullptr;
  StackClass* foundation2 = nullptr;
  StackClass* foundation3 = nullptr;
  StackClass* foundation4 = nullptr;
  StackClass* tableau1 = nullptr;
  StackClass* tableau2 = nullptr;
  StackClass* tableau3 = nullptr;
  StackClass* tableau4 = nullptr;
  StackClass* tableau5 = nullptr;
  StackClass* tableau6 = nullptr;
  StackClass* tableau7 = nullptr;
  StackClass* tableau8 = nullptr;
  StackClass* reserve1 = nullptr;
  StackClass* reserve2 = nullptr;
  StackClass* reserve3 = nullptr;
  StackClass* reserve4 = nullptr;
  StackClass* tableau11 = nullptr;
  StackClass* tableau10 = nullptr;
  StackClass* tableau9 = nullptr;

  PileList Foundations() const override { return {foundation1, foundation2, foundation3, foundation4}; }
  PileList Tableaus() const override {
    return {tableau1, tableau2, tableau3, tableau4,  tableau5, tableau6,
            tableau7, tableau8, tableau9, tableau10, tableau11};
  }
  PileList Reserves() const override { return {reserve1, reserve2, reserve3, reserve4}; }
};
