#pragma once
#include "games/generalspatience/GeneralsPatienceGame.h"

// General's Retreat: General's Patience with three waste piles, one card dealt onto each,
// and a tableau built up or down in alternating colour.
class GeneralsRetreatClass : public GeneralsPatienceGame {
 public:
  GeneralsRetreatClass();
};
