#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Pas Seul: six columns of one card built down in alternating colour, any card lifted with those on it.
class PasSeulClass : public ThirtySixGame {
 public:
  PasSeulClass();
};
