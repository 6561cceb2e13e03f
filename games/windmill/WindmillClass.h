#pragma once
#include "games/windmill/WindmillGame.h"

// Windmill, two decks: the hub in the middle, begun by the deal with an Ace of spades,
// is built up regardless of suit, a King followed by an Ace, to 52 cards; four
// foundations in the corners between its arms are begun by Kings and built down
// regardless of suit. Eight single-card tableau places form the arms; one the game
// refills at once from the waste pile, or the stock while the waste pile is empty, and
// the player fills it only once both are used up. Cards go to the hub from the tableau,
// the waste pile and the foundations, but not twice in a row from the same foundation:
// mExtraData holds the stack ID of the pile that fed the hub last by a drop (-1 for
// none).
class WindmillClass : public WindmillGame {
 public:
  WindmillClass();

  void InitialDeal() override;
  void SetStackPositions() override { PlaceWindmill(Hub()); }

  StackClass* Hub() const { return Group(mHub).front(); }

 protected:
  void DealStartCards() override;
  // A foundation's top card lifts too.
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // A foundation card let go over its own foundation is offered to the next pile.
  bool TakesBack(const StackClass* /*pile*/) const override { return false; }
  bool Drop(StackClass* pile) override;
  // The hub first, then the first foundation that takes the card.
  StackClass* FoundationFor(const CardClass* card) const override;

 private:
  int mHub = 0;
};
