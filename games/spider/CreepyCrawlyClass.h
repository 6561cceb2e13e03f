#pragma once
#include "games/spider/SpiderGame.h"

// Creepy Crawly: one pack on eight tableau piles of six, the bottom card face down; any
// face-up card moves with what lies on it onto the next higher card of its suit, a King
// into a space; the four stock cards go one each onto the first four piles.
class CreepyCrawlyClass : public SpiderGame {
 public:
  CreepyCrawlyClass();
};
