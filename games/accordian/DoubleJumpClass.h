#pragma once
#include "games/accordian/AccordianGame.h"

class DoubleJumpClass : public AccordianGame {
 public:
  DoubleJumpClass();
  void InitialDeal() override;

 protected:
  // Over two cards onto the third one ahead, of the same suit or rank.
  bool Drop(StackClass* pile) override;
  // The stock dealt out and three cards left in the row.
  bool IsWon() const override;
};
