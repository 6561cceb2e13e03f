#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// President’s Cabinet: the eight Aces dealt home, eight columns built down in any suit one card at a time; an emptied column is filled at once from the waste pile or the stock.
class PresidentsCabinetClass : public ThirtySixGame {
 public:
  PresidentsCabinetClass();
};
