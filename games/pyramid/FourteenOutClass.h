#pragma once
#include "games/pyramid/PairingGame.h"

// Fourteen Out: the pack face up on twelve piles in two rows of six; two top cards whose
// ranks total 14 leave together.
class FourteenOutClass : public PairingGame {
 public:
  FourteenOutClass();
};
