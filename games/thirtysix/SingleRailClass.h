#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Single Rail: the Aces dealt home, four empty columns built down in any suit, any card lifted with those on it, and foundation cards back into play.
class SingleRailClass : public ThirtySixGame {
 public:
  SingleRailClass();
};
