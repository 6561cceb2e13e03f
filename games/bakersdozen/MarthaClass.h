#pragma once
#include "games/bakersdozen/BakersDozenGame.h"

// Martha: the Aces start the foundations; twelve columns of four, dealt face down and face
// up in turn, build down in alternating colour, and a run in that order moves as one. An
// emptied column takes a single card only: a run let go there is refused with the reason.
class MarthaClass : public BakersDozenGame {
 public:
  MarthaClass();

 protected:
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Drop(StackClass* pile) override;
};
