#pragma once
#include "games/spider/SpiderGame.h"

// Curds and Whey: one pack dealt face up on thirteen tableau piles of four; no stock and
// no waste pile. Runs of one suit and groups of one rank move onto a card of the same
// rank or the next higher card of their suit, a King into a space. Four piles each
// holding a whole suit from King down to Ace win.
class CurdsAndWheyClass : public SpiderGame {
 public:
  CurdsAndWheyClass();

 protected:
  bool IsWon() const override;
};
