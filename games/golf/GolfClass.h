#pragma once
#include "games/golf/GolfCourseGame.h"

// Golf: the columns' end cards go onto the golf hole one rank above or below, Aces low
// and Kings high; a King on the hole stops play from the columns until the stock covers it.
class GolfClass : public GolfCourseGame {
 public:
  GolfClass();
};
