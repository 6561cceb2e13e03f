#pragma once
#include "games/klondike/KlondikeFamily.h"

// Klondike: seven tableau piles built down in alternating colour, four foundations up in
// suit from the Ace, a stock dealt one card at a time to the waste pile, no redeal.
class KlondikeClass : public KlondikeGameClass {
 public:
  KlondikeClass();
};
