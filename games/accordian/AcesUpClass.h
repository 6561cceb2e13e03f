#pragma once
#include "games/golf/GolfGame.h"

// Four columns played by presses, like the golf games: an end card goes to the waste pile
// when another column ends in a higher card of its suit, Aces high.
class AcesUpClass : public GolfGame {
 public:
  AcesUpClass();
  void InitialDeal() override;
  void SetStackPositions() override;

 protected:
  // A press on an end card discards it where it may; otherwise, while a column is empty,
  // it is picked up to be dropped there.
  void Press(StackClass* pile, int x, int y) override;
  // One card face up onto the end of each column, as one move.
  void PressStock(StackClass* stock) override;
  // The stock dealt out and each column down to an Ace alone.
  bool IsWon() const override;

 private:
  bool MayDiscard(const StackClass* column, const CardClass* card) const;
};
