#pragma once
#include <array>

#include "engine/GameClass.h"

class CardClass;
class StackClass;

// Baker’s Eleven: eleven columns built down in suit, four cells of one card, four
// foundations up in suit whose top cards may come back into play.
class BakersElevenClass : public GameClass {
 public:
  BakersElevenClass();

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void AutoPlay() override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override {}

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

  std::array<StackClass*, 4> Foundations() const { return {foundation1, foundation2, foundation3, foundation4}; }
  std::array<StackClass*, 11> Tableaus() const {
    return {tableau1, tableau2, tableau3, tableau4,  tableau5, tableau6,
            tableau7, tableau8, tableau9, tableau10, tableau11};
  }
  std::array<StackClass*, 4> Reserves() const { return {reserve1, reserve2, reserve3, reserve4}; }

 protected:
  bool CheckCardForAutoPlay(CardClass* card) override;
  void MouseDownTableau(int x, int y, StackClass* pile);
  void MouseDownFoundation(int x, int y, StackClass* pile);
  bool MouseUpTableau(int x, int y, StackClass* pile);
  bool MouseUpFoundation(int x, int y, StackClass* pile);
  void MouseDownReserve(int x, int y, StackClass* pile);
  bool MouseUpReserve(int x, int y, StackClass* pile);

 private:
  // Tableau piles, then reserves: the order of double clicks and automatic play.
  std::array<StackClass*, 15> PlayPiles() const;
  int FreeSpaces() const;
};
