#pragma once
#include "games/montecarlo/MonteCarloGame.h"

class MonteCarloClass : public MonteCarloGame {
 public:
  MonteCarloClass();
  void SetStackPositions() override;

 protected:
  // Pairs lie side by side, one above the other or corner to corner in the grid.
  bool Drop(StackClass* pile) override;
  // The grid closes up in order and fills up again from the stock, as one move.
  void PressStock(StackClass* stock) override;

 private:
  bool AreNeighbours(const StackClass* a, const StackClass* b) const;
};
