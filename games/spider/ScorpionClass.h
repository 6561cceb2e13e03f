#pragma once
#include "games/spider/SpiderGame.h"

// Scorpion: one pack on seven tableau piles of seven, three face down in the first four;
// any face-up card moves with what lies on it onto the next higher card of its suit, a
// King into a space; the three stock cards go one each onto the first three piles.
class ScorpionClass : public SpiderGame {
 public:
  ScorpionClass();
};
