#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Six by Six: six columns of six, Aces sent home during the deal, built down in any suit but lifted only as runs in suit; the stock deals onto the first column.
class SixBySixClass : public ThirtySixGame {
 public:
  SixBySixClass();
};
