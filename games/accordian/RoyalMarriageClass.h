#pragma once
#include "games/accordian/AccordianGame.h"

class RoyalMarriageClass : public AccordianGame {
 public:
  RoyalMarriageClass();
  void InitialDeal() override;

 protected:
  // The Queen at the head of the row and the last place never take a press.
  StackClass* PileAt(int x, int y) const override;
  // A card between two matching cards leaves at the press; any other card is picked up.
  void Press(StackClass* pile, int x, int y) override;
  // Onto a neighbour when the cards on either side of the two match: both leave.
  bool Drop(StackClass* pile) override;
  // The King of hearts next to the Queen.
  bool IsWon() const override;

 private:
  // `pile`'s cards leave play (the undo snapshot taken), as one move that scores each
  // card; the row closes up.
  void LeavePlay(StackClass* pile, StackClass* alsoEmptied);
};
