#pragma once
#include "games/klondike/KlondikeGame.h"

// Gargantua: Klondike with two packs, eight foundations and nine columns of one to nine
// cards; any face-up column card lifts with the cards on it, and the waste pile may be
// turned over into the stock once.
class GargantuaClass : public KlondikeGame {
 public:
  GargantuaClass();
};
