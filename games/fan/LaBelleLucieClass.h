#pragma once
#include "games/fan/FanFamily.h"

// La Belle Lucie: fans built down in suit, an empty fan takes nothing, and the stock is a
// button that gathers, shuffles and redeals the fans three to a fan, twice a game.
class LaBelleLucieClass : public FanFamilyGame {
 public:
  LaBelleLucieClass();

  StackClass* stock = nullptr;

 protected:
  void CreateOtherPiles() override;
  bool FanTakes(const CardClass* top, const CardClass* moving) const override;
  bool FoundationTakes(const CardClass* top, const CardClass* card) const override;
  void DealRedeal() override;
};
