#pragma once
#include <array>

#include "games/golf/GolfFamily.h"

// Double or Quits: one foundation built in the doubling order (each card twice the rank
// below it, less 13 above a King's rank: A 2 4 8 3 6 Q J 9 5 10 7 A), fed from seven
// reserve cards and the waste pile; a played reserve is refilled at once. Kings never
// play. The stock deals one card at a time and may be turned over twice.
class DoubleOrQuitsClass : public GolfFamilyGame {
 public:
  DoubleOrQuitsClass() : GolfFamilyGame(QStringLiteral("Double or Quits")) {}

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void CheckForWin() override;
  void Initialize() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override { return 2 - mExtraData; }

  StackClass* reserve1 = nullptr;
  StackClass* reserve2 = nullptr;
  StackClass* reserve3 = nullptr;
  StackClass* reserve4 = nullptr;
  StackClass* reserve5 = nullptr;
  StackClass* reserve6 = nullptr;
  StackClass* reserve7 = nullptr;
  StackClass* stock = nullptr;
  StackClass* wastepile = nullptr;
  StackClass* foundation = nullptr;

  // Whether `card` goes on `top` in the doubling order.
  static bool Doubles(const CardClass* top, const CardClass* card);

 protected:
  void MouseDownStack(int x, int y, StackClass* pile);
  void MouseDownStock(int x, int y, StackClass* pile);
  void CheckForReserveSpaces();

 private:
  std::array<StackClass*, 7> Reserves() const {
    return {reserve1, reserve2, reserve3, reserve4, reserve5, reserve6, reserve7};
  }
};
