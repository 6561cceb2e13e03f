#pragma once
#include "games/klondike/KlondikeFamily.h"

// Klondike Deal 1: Klondike with endless redeals of the waste pile, foundation cards that
// can be taken back, and any face-up tableau card lifted with the cards above it.
class Klondike1Class : public KlondikeGameClass {
 public:
  Klondike1Class();
};
