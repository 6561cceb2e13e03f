#pragma once
#include "games/colonel/ColonelGame.h"

// Uncle Walter's: Colonel where a tableau card may also go to a pile of its own row.
class UncleWaltersClass : public ColonelGame {
 public:
  UncleWaltersClass();
};
