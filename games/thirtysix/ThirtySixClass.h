#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Thirty-Six: six columns of six, Aces sent home during the deal, built down in any suit and lifted as runs.
class ThirtySixClass : public ThirtySixGame {
 public:
  ThirtySixClass();
};
