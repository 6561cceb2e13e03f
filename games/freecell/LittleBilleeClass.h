#pragma once
#include "games/freecell/TwoSidedGame.h"

// Little Billee, two decks: 24 piles of four and eight cells of one card, all dealt,
// whose top cards play to foundations on two sides, the left built up from the Ace, the
// right down from the King. A button gathers the piles and deals them again, in order,
// twice (mExtraData counts the redeals made).
class LittleBilleeClass : public TwoSidedGame {
 public:
  LittleBilleeClass();

  // Twelve cards wide: the two sides of foundations and the button in the top row, the
  // cells over the middle eight piles, then two rows of twelve piles.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  StackClass* RedealButton() const { return Group(mButton).front(); }

 protected:
  void Press(StackClass* pile, int x, int y) override;

 private:
  // The gathered cards four to a pile again from the first, only the last of each four
  // flown.
  void DealAgain();

  int mButton = 0;
};
