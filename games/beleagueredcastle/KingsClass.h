#pragma once
#include "games/beleagueredcastle/BeleagueredCastleGame.h"

// Kings: two packs, eight foundations built up from their Aces regardless of suit, eight
// piles built up or down regardless of suit. The deal goes round the piles one card at a
// time, and a card that fits one of its pile's two foundations goes there instead.
class KingsClass : public BeleagueredCastleGame {
 public:
  KingsClass();

  void InitialDeal() override;
};
