#pragma once
#include "games/freecell/FreeCellFamily.h"

class StackClass;

// Free Cell: eight columns built down in alternating colours, four cells of one card,
// four foundations up in suit from the Ace. Runs move within the free space.
class FreeCellClass : public CellGameClass {
 public:
  FreeCellClass();

  void Initialize() override;

  // Created in this order: stack IDs 0-3, 4-11, 12-15.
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

  PileList Foundations() const override { return {foundation1, foundation2, foundation3, foundation4}; }
  PileList Tableaus() const override {
    return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7, tableau8};
  }
  PileList Reserves() const override { return {reserve1, reserve2, reserve3, reserve4}; }
};
