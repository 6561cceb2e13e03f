#pragma once
#include "games/golf/GolfGame.h"

// King’s Way: two decks; eight columns on their Kings are played onto one waste pile one
// rank above or below in the other colour. Aces on the waste pile can be put aside into
// a reserve and brought back onto a Two; the one redeal returns as many of the lowest
// waste cards to the stock as there are Aces in reserve, and the others leave play.
class KingsWayClass : public GolfGame {
 public:
  KingsWayClass();

  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override { return 1 - mExtraData; }

  // The waste cards the redeal leaves out of play, off the table.
  StackClass* OutOfPlay() const { return PilesOf(PileRole::Other).front(); }

 protected:
  void Press(StackClass* pile, int x, int y) override;
  // A card turned from the stock is no move; the empty stock redeals.
  void PressStock(StackClass* stock) override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;

 private:
  void Redeal();
};
