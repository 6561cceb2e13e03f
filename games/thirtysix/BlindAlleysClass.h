#pragma once
#include "games/thirtysix/ThirtySixGame.h"

// Blind Alleys: the Aces dealt home, six columns of two face-down cards under one face-up card, foundation cards back into play, and one redeal.
class BlindAlleysClass : public ThirtySixGame {
 public:
  BlindAlleysClass();
};
