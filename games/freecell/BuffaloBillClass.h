#pragma once
#include "games/common/PatienceGame.h"

// Buffalo Bill, two decks: 26 piles of four whose top cards play to eight cells of one
// card or to foundations on two sides, the left built up from the Ace, the right down
// from the King, each suit at most once on each side.
class BuffaloBillClass : public PatienceGame {
 public:
  BuffaloBillClass();

  void InitialDeal() override;
  // A grid thirteen cards wide: the two foundation rows with a gap between the sides,
  // the cells half a card in, then two rows of thirteen piles.
  void SetStackPositions() override;

  // Left side up from the Ace, right side down from the King.
  const std::vector<StackClass*>& LeftFoundations() const { return Group(mLeft); }
  const std::vector<StackClass*>& RightFoundations() const { return Group(mRight); }

 protected:
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  StackClass* PileAt(int x, int y) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // Never built on, not even when empty.
  bool FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const override {
    return false;
  }
  bool Drop(StackClass* pile) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  StackClass* FoundationFor(const CardClass* card) const override;

 private:
  bool OnLeft(const StackClass* pile) const;
  // Whether a pile of that side has a card of the card's suit at the bottom.
  bool SuitFounded(bool left, const CardClass* card) const;

  int mLeft = 0;
  int mRight = 0;
};
