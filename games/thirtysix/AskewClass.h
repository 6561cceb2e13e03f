#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Askew: a left group of columns built down in alternating colour that moves any card with those on it, and a right group built down in suit that moves single cards.
class AskewClass : public ThirtySixGame {
 public:
  AskewClass();
};
