#pragma once
#include "games/accordian/AccordianGame.h"

class EvenUpClass : public AccordianGame {
 public:
  EvenUpClass();
  void InitialDeal() override;

 protected:
  // Onto a neighbour whose rank makes an even total: both to the discard pile.
  bool Drop(StackClass* pile) override;
  // All forty cards on the discard pile.
  bool IsWon() const override;
};
