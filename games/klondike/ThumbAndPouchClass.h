#pragma once
#include "games/klondike/KlondikeFamily.h"

// Thumb and Pouch: Klondike whose tableau builds down in any suit but the card's own,
// with any card allowed on an empty pile and any face-up card lifted with those above it.
class ThumbAndPouchClass : public KlondikeGameClass {
 public:
  ThumbAndPouchClass();
};
