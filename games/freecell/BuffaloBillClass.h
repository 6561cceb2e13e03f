#pragma once
#include <array>

#include "engine/GameClass.h"

class CardClass;
class StackClass;

// Buffalo Bill, two decks: 26 piles of four whose top cards play to eight cells of one
// card or to foundations on two sides, the left built up from the Ace, the right down
// from the King, each suit at most once on each side.
class BuffaloBillClass : public GameClass {
 public:
  BuffaloBillClass();

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void AutoPlay() override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override {}

  // Created as foundation1-4 (IDs 0-3), foundation5-8 (4-7), tableau 0-25 (8-33),
  // reserve1-8 (34-41).
  StackClass* foundation1 = nullptr;
  StackClass* foundation2 = nullptr;
  StackClass* foundation3 = nullptr;
  StackClass* foundation4 = nullptr;
  std::array<StackClass*, 26> tableau{};
  StackClass* reserve1 = nullptr;
  StackClass* reserve2 = nullptr;
  StackClass* reserve3 = nullptr;
  StackClass* reserve4 = nullptr;
  StackClass* reserve5 = nullptr;
  StackClass* reserve6 = nullptr;
  StackClass* reserve7 = nullptr;
  StackClass* reserve8 = nullptr;
  StackClass* foundation5 = nullptr;
  StackClass* foundation6 = nullptr;
  StackClass* foundation7 = nullptr;
  StackClass* foundation8 = nullptr;

  // Left side up from the Ace, right side down from the King.
  std::array<StackClass*, 4> LeftFoundations() const { return {foundation1, foundation2, foundation3, foundation4}; }
  std::array<StackClass*, 4> RightFoundations() const { return {foundation5, foundation6, foundation7, foundation8}; }
  std::array<StackClass*, 8> Reserves() const {
    return {reserve1, reserve2, reserve3, reserve4, reserve5, reserve6, reserve7, reserve8};
  }

 protected:
  bool CheckCardForAutoPlay(CardClass* card) override;
  void MouseDownTableau(int x, int y, StackClass* pile);
  bool MouseUpFoundation(int x, int y, StackClass* pile);
  void MouseDownReserve(int x, int y, StackClass* pile);
  bool MouseUpReserve(int x, int y, StackClass* pile);

 private:
  // Whether one of these piles has a card of that suit at the bottom.
  static bool SuitFounded(const std::array<StackClass*, 4>& side, const CardClass* card);
};
