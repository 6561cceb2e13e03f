#pragma once
#include "games/montecarlo/MonteCarloGame.h"

class DoubletsClass : public MonteCarloGame {
 public:
  DoubletsClass();
  void InitialDeal() override;
  void SetStackPositions() override;

 protected:
  // The two piles a pair emptied take the stock's next cards, the partner's pile first.
  void AfterMove(StackClass* from, StackClass* to) override;
};
