#pragma once
#include "games/accordian/AccordianGame.h"

class AccordianClass : public AccordianGame {
 public:
  AccordianClass();
  void InitialDeal() override;

 protected:
  // Onto the card one or three places back, of the same suit or rank.
  bool Drop(StackClass* pile) override;
  // One card left in play.
  bool IsWon() const override;
};
