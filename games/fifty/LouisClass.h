#pragma once
#include "games/fifty/FiftyGame.h"

// Louis: four foundations down in suit from their Kings over four up in suit from their
// Aces, ringed by twelve squared tableau piles of one card. While the stock holds cards
// the tableau is not built on: a pile that goes home is refilled at once from the stock,
// and a press on the stock deals it all out round the piles. Once it is empty the piles
// build up or down in suit, an empty pile taking any card, and a press gathers them into
// the stock and deals one round again, twice in a game; mExtraData counts those redeals.
class LouisClass : public FiftyGame {
 public:
  LouisClass();

  void SetStackPositions() override;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  void PressStock(StackClass* stock) override;
  void AfterMove(StackClass* from, StackClass* to) override;
};
