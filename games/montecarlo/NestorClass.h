/*
 * Deals through DealDistinctRanks and leaves the pairing to MonteCarloGame.
 */
#pragma once
#include "games/montecarlo/MonteCarloGame.h"

class NestorClass : public MonteCarloGame {
 public:
  NestorClass();
  void InitialDeal() override;
  void SetStackPositions() override;
};
