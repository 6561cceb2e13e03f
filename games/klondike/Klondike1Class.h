#pragma once
#include "games/klondike/KlondikeGame.h"

// Klondike Deal 1: Klondike with endless redeals of the waste pile, foundation cards that
// can be taken back, and any face-up column card lifted with the cards on it.
class Klondike1Class : public KlondikeGame {
 public:
  Klondike1Class();
};
