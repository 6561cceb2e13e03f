#pragma once
#include "games/pyramid/PairingGame.h"

// Juvenile: two packs face up on eighteen piles in two rows of nine; two top cards whose
// ranks total 14 leave together.
class JuvenileClass : public PairingGame {
 public:
  JuvenileClass();
};
