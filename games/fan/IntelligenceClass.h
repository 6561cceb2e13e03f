#pragma once
#include "games/fan/FanGame.h"

// Intelligence: two packs, eight foundations, fans built up or down in suit; Aces met in
// a deal go straight to the foundations, an emptied fan is refilled with three cards from
// the stock, and the redeal button gathers, shuffles and redeals the fans twice a game.
class IntelligenceClass : public FanGame {
 public:
  IntelligenceClass();

  void InitialDeal() override;

 protected:
  // Refills the emptied fan with the stock's top three cards, face up, in the same move.
  void AfterMove(StackClass* from, StackClass* to) override;
  void DealRedeal() override;

 private:
  void DealFans(bool fromStock);
};
