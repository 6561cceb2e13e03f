#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Double Rail: the eight Aces dealt home, five empty columns built down in any suit, any card lifted with those on it, and foundation cards back into play.
class DoubleRailClass : public ThirtySixGame {
 public:
  DoubleRailClass();
};
