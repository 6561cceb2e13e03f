#pragma once
#include <array>

#include "engine/GameClass.h"

class CardClass;
class StackClass;

// Eight Off: eight columns built down in suit, only Kings on an empty column, eight
// cells of one card (four filled by the deal), four foundations up in suit. Runs move
// within the empty cells.
class EightOffClass : public GameClass {
 public:
  EightOffClass();

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void AutoPlay() override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override {}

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

  std::array<StackClass*, 4> Foundations() const { return {foundation1, foundation2, foundation3, foundation4}; }
  std::array<StackClass*, 8> Tableaus() const {
    return {tableau1, tableau2, tableau3, tableau4, tableau5, tableau6, tableau7, tableau8};
  }
  std::array<StackClass*, 8> Reserves() const {
    return {reserve1, reserve2, reserve3, reserve4, reserve5, reserve6, reserve7, reserve8};
  }

 protected:
  bool CheckCardForAutoPlay(CardClass* card) override;
  void MouseDownTableau(int x, int y, StackClass* pile);
  bool MouseUpTableau(int x, int y, StackClass* pile);
  bool MouseUpFoundation(int x, int y, StackClass* pile);
  void MouseDownReserve(int x, int y, StackClass* pile);
  bool MouseUpReserve(int x, int y, StackClass* pile);

 private:
  // Tableau piles, then reserves: the order of presses, double clicks and automatic play.
  std::array<StackClass*, 16> PlayPiles() const;
};
