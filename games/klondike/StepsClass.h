#pragma once
#include "games/klondike/KlondikeGame.h"

// Steps: Klondike with two packs and eight foundations; any card or run fills an empty
// column, the stock stands beside the last column with the waste pile under it, and the
// waste pile may be turned over into the stock once.
class StepsClass : public KlondikeGame {
 public:
  StepsClass();
};
