#pragma once
#include "games/spider/SpiderGame.h"

// Mrs. Mop: two packs dealt face up on thirteen tableau piles of eight under the waste
// pile; no stock. Runs of one suit move onto any card one rank higher or into a space.
class MrsMopClass : public SpiderGame {
 public:
  MrsMopClass();

  void SetStackPositions() override;
};
