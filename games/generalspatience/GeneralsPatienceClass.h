#pragma once
#include "games/generalspatience/GeneralsPatienceGame.h"

// General's Patience: foundations built up in suit from a base rank the player's first
// foundation card picks; a thirteen-card reserve; the stock may be redealt once, after
// which the waste pile holds one card at a time (mExtraData counts the redeal).
class GeneralsPatienceClass : public GeneralsPatienceGame {
 public:
  GeneralsPatienceClass();
};
