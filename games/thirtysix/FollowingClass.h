#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Following: foundations from any Ace and six columns, both built in the rotating suit
// order Spade, Heart, Club, Diamond; any card lifts with those on it; one redeal.
class FollowingClass : public ThirtySixGame {
 public:
  FollowingClass();
};
