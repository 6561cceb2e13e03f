#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Josephine: Forty Thieves in which any run in suit lifts from a column as one, however
// long, and the waste pile shows only its top card.
class JosephineClass : public FortyThievesGame {
 public:
  JosephineClass();
};
