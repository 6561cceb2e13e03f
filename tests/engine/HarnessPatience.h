#pragma once
#include <array>

#include "engine/GameClass.h"

class StackClass;

// A small patience of our own that proves the table and the harness: six tableau piles
// built down regardless of suit (any card on an empty pile), four foundations up in suit
// from the ace, a stock dealt one card at a time to the waste, one redeal.
// "Harness Sorted" deals each suit king to ace on its own pile, so automatic play wins it.
class HarnessPatience : public GameClass {
 public:
  static constexpr const char* kName = "Harness Patience";
  static constexpr const char* kSortedName = "Harness Sorted";

  explicit HarnessPatience(QString name = QString::fromLatin1(kName)) : GameClass(std::move(name)) {}

  void Initialize() override;
  void SetStackPositions() override;
  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void AutoPlay() override;
  bool CheckCardForAutoPlay(CardClass* card) override;
  void CheckForWin() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override { return 1 - mExtraData; }

  StackClass* stock = nullptr;
  StackClass* waste = nullptr;
  std::array<StackClass*, 4> foundation{};
  std::array<StackClass*, 6> tableau{};

  // What the table called, for the tests.
  int mAutoPlayCalls = 0;
  int mDoubleClicks = 0;
  int mMouseUps = 0;

 protected:
  void ClearPiles();
  void ShowStockCount();

 private:
  bool IsFoundation(const StackClass* pile) const;
  bool IsTableau(const StackClass* pile) const;
  bool MouseUpTableau(StackClass* pile);
  bool MouseUpFoundation(StackClass* pile);
  void MouseDownStock();
};

class HarnessSorted : public HarnessPatience {
 public:
  HarnessSorted() : HarnessPatience(QString::fromLatin1(kSortedName)) {}
  void InitialDeal() override;
};
