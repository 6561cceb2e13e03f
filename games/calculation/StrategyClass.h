#pragma once
#include "games/calculation/CalculationGame.h"

// Strategy: the whole deck in the stock, played onto eight waste piles; only Aces go to
// the four foundations until the stock is empty, then the waste piles' top cards build
// them up in suit.
class StrategyClass : public CalculationGame {
 public:
  StrategyClass();

  static const QString kPlayStockFirst;

 protected:
  // The waste piles give up their cards once the stock is empty.
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  // A foundation with cards takes nothing while the stock holds any.
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // A card dropped on a foundation with cards while the stock holds any is told why not.
  bool Drop(StackClass* pile) override;
};
