#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Squadron: ten columns of four built down in suit one card at a time, three one-card reserves, and eight foundations.
class SquadronClass : public ThirtySixGame {
 public:
  SquadronClass();
};
