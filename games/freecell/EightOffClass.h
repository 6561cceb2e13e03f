#pragma once
#include "games/freecell/FreeCellFamily.h"

class StackClass;

// Eight Off: eight columns built down in suit, only Kings on an empty column, eight
// cells of one card (four filled by the deal), four foundations up in suit. Runs move
// within the empty cells.
class EightOffClass : public CellGameClass {
 public:
  EightOffClass();

  void Initialize() override;
  void SetStackPositions() override;

  // Created in this order: stack IDs 0-3, 4-11, 12-19.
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
  StackClass* reserve5 = nullptr;
  StackClass* reserve6 = nullptr;
  StackClass* reserve7 = nullptr;
  StackClass* reserve8 = nullptr;

  PileList Foundations() const override { return {foundation1, foundation2, foundation3, foundation4}; }
  PileList Tableaus() const override {
    return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7, tableau8};
  }
  PileList Reserves() const override {
    return {reserve1, reserve2, reserve3, reserve4, reserve5, reserve6, reserve7, reserve8};
  }
};
