/*
 * Deals columns and reserves through DealDistinctRanks; MonteCarloGame does the pairing.
 */
#pragma once
#include "games/montecarlo/MonteCarloGame.h"

class VerticalClass : public MonteCarloGame {
 public:
  VerticalClass();
  void InitialDeal() override;
  void SetStackPositions() override;
};
