#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Forty-Nine: seven columns of seven face-up cards built down in alternating colour, one card at a time, under eight foundations whose top cards may come back.
class FortyNineClass : public ThirtySixGame {
 public:
  FortyNineClass();
};
