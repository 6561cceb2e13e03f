#pragma once
#include "games/capricieuse/CapricieuseGame.h"

// Nationale: eight cards dealt to each column in turn, the columns building round the
// corner (King and Ace of a suit are neighbours), and no redeal.
class NationaleClass : public CapricieuseGame {
 public:
  NationaleClass();
};
