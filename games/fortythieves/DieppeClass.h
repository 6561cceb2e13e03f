#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Dieppe: the eight Aces start on the foundations and every other card in the stock,
// whose first three deals put a card on each of the eight columns; only then does it
// deal to the waste pile and do the columns take cards. Columns build down in any suit,
// and any such run lifts as one. mExtraData counts the stock's column deals (0 to 3).
class DieppeClass : public FortyThievesGame {
 public:
  DieppeClass();

  void InitialDeal() override;
  void SetDataAfterRestore() override;

  static const QString kStockColumnsHelp;
  static constexpr int kColumnDeals = 3;

 protected:
  void PressStock(StackClass* stock) override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
};
