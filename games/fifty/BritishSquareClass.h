#pragma once
#include <QString>

#include "games/fifty/FiftyGame.h"

// British Square: four foundations, one suit each, built up from the Ace to the King and
// then down from the suit's other King to its other Ace; sixteen squared tableau piles of
// one card build up or down in suit, each keeping the direction its top two cards show.
// A pile that empties takes the waste pile's top card at once, or the stock's; the
// stock deals one card at a time and is not redealt.
class BritishSquareClass : public FiftyGame {
 public:
  BritishSquareClass();

  void SetStackPositions() override;

  static const QString kCannotPlay;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Drop(StackClass* pile) override;

 private:
  bool FoundationTakes(const StackClass* pile, const CardClass* moving) const;
  // Why the pile's direction refuses the dragged card of its suit; empty when it does not.
  QString DirectionRefusal(const StackClass* pile) const;
  // Whether a pile the dragged card overlaps, other than `pile`, would take it.
  bool AnotherPileTakes(const StackClass* pile) const;
};
