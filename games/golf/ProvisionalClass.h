#pragma once
#include "games/golf/GolfCourseGame.h"

// Provisional: Mini Golf with a reserve (a cell) that parks one end card that fits no
// hole; its card later plays onto the hole by the same rule, and must for the win.
class ProvisionalClass : public GolfCourseGame {
 public:
  ProvisionalClass();
};
