#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Westcliff: ten columns of two face-down cards under one face-up card, built down in alternating colour, any face-up card lifted with those on it.
class WestcliffClass : public ThirtySixGame {
 public:
  WestcliffClass();
};
