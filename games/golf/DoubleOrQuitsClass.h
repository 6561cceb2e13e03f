#pragma once
#include "games/golf/GolfGame.h"

// Double or Quits: one foundation built in the doubling order (each card twice the rank
// below it, less 13 above a King's rank: A 2 4 8 3 6 Q J 9 5 10 7 A), fed by a press from
// seven reserve cards and the waste pile; a played reserve is refilled at once. Kings
// never play. The stock deals one card at a time and may be turned over twice.
class DoubleOrQuitsClass : public GolfGame {
 public:
  DoubleOrQuitsClass();

  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

 protected:
  // A press on a reserve or the waste pile plays its top card onto the foundation.
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // Refills the emptied reserve.
  void AfterMove(StackClass* from, StackClass* to) override;
  bool IsWon() const override;
};
