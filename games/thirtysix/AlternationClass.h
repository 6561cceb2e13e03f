#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Alternation: seven columns dealt alternately face up and face down, built down in alternating colour one card at a time, under eight foundations.
class AlternationClass : public ThirtySixGame {
 public:
  AlternationClass();
};
