#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Blockade: twelve columns of one face-up card built down in suit, any run in suit lifting
// as one, and no waste pile: the stock fills the empty columns, or deals a card to every
// column when none is empty.
class BlockadeClass : public FortyThievesGame {
 public:
  BlockadeClass();

  static const QString kStockFillsHelp;

 protected:
  void PressStock(StackClass* stock) override;
};
