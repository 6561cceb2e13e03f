#pragma once
#include "games/windmill/WindmillGame.h"

// Sultan of Turkey, two decks: a King of hearts, the sultan, lies aside in the middle of
// a square of eight foundations begun by the deal with the seven other Kings and an Ace
// of hearts, each built up in suit to its Queen (a King followed by the Ace). Eight
// single-card tableau places in two columns beside the square take any card when empty.
// The stock deals one card at a time and is turned over twice, shuffled each time by the
// deal number (mExtraData counts the redeals made).
class SultanOfTurkeyClass : public WindmillGame {
 public:
  SultanOfTurkeyClass();

  // A tableau column each side of the square, the stock over the waste pile at the
  // right: 7.5 card widths, centred.
  void SetStackPositions() override;

  StackClass* Sultan() const { return Group(mSultan).front(); }

 protected:
  void DealStartCards() override;

 private:
  int mSultan = 0;
};
