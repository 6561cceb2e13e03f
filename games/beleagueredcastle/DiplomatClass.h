#pragma once
#include "games/beleagueredcastle/BeleagueredCastleGame.h"

// Diplomat: two packs, eight foundations from the Aces, eight piles of four built down
// regardless of suit, and a stock dealt one card at a time to a waste pile, turned over
// once.
class DiplomatClass : public BeleagueredCastleGame {
 public:
  DiplomatClass();

  void InitialDeal() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  static constexpr int kRedeals = 1;

 protected:
  void PressStock(StackClass* stock) override;
};
