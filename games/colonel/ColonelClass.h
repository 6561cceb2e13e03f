#pragma once
#include "games/colonel/ColonelGame.h"

// Colonel: a tableau card moves only to a row above its own.
class ColonelClass : public ColonelGame {
 public:
  ColonelClass();
};
