#pragma once
#include "games/corona/CoronaGame.h"

// Triple Line: Corona with one redeal: the empty stock takes the waste pile back once,
// to deal it again in the same order. mExtraData counts that redeal.
class TripleLineClass : public CoronaGame {
 public:
  TripleLineClass();
};
