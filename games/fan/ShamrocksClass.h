#pragma once
#include "games/fan/FanGame.h"

// Shamrocks: eighteen fans of at most three cards, built up or down regardless of suit;
// in the deal a fan's Kings go to its bottom and its Aces to its top. No redeal.
class ShamrocksClass : public FanGame {
 public:
  ShamrocksClass();

  void InitialDeal() override;
};
