#pragma once
#include "games/klondike/KlondikeFamily.h"

// Whitehead: Klondike dealt all face up, whose tableau builds down in the same colour,
// moves only runs in suit and takes any card on an empty pile.
class WhiteheadClass : public KlondikeGameClass {
 public:
  WhiteheadClass();
};
