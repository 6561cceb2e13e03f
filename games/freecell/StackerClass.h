#pragma once
#include "games/freecell/FreeCellGame.h"

// Stacker: eight columns built down in alternating colours one card at a time, four
// foundations up in suit from the Ace, and a stacker that takes any card until it holds
// eight and gives back only its top card.
class StackerClass : public FreeCellGame {
 public:
  StackerClass();

  // Eight touching columns under the foundations, the stacker half a card to their right.
  void SetStackPositions() override;

  StackClass* Stacker() const { return Reserves().front(); }

 protected:
  // One card at a time: only a pile's top card lifts.
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // The stacker fans its cards: a press lifts its top card only where that card shows.
  void Press(StackClass* pile, int x, int y) override;
};
