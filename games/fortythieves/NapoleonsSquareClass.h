#pragma once
#include "games/fortythieves/FortyThievesGame.h"

// Napoleon’s Square: twelve columns of four face-up cards built down in suit, any run in
// suit lifting as one; the waste pile and stock stand in the top row beside the foundations.
class NapoleonsSquareClass : public FortyThievesGame {
 public:
  NapoleonsSquareClass();
};
