#pragma once
#include "games/generalspatience/GeneralsPatienceGame.h"

// Wood: Blondes and Brunettes on eight tableau piles, the foundations straight over them.
class WoodClass : public GeneralsPatienceGame {
 public:
  WoodClass();
};
