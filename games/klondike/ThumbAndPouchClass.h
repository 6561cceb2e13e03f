#pragma once
#include "games/klondike/KlondikeGame.h"

// Thumb and Pouch: Klondike whose columns build down in any suit but the card's own,
// with any card allowed on an empty column and any face-up card lifted with those on it.
class ThumbAndPouchClass : public KlondikeGame {
 public:
  ThumbAndPouchClass();
};
