#pragma once
#include "games/golf/GolfCourseGame.h"

// Mini Golf: Golf with King and Ace as neighbours on the golf hole, and no King blocking.
class MiniGolfClass : public GolfCourseGame {
 public:
  MiniGolfClass();
};
