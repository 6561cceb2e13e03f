#pragma once
#include "games/calculation/CalculationGame.h"

// Missing Link: one card lies face down apart, the other 51 in the stock; four
// foundations build up in suit from the Aces, and seven tableau piles take stock cards.
// A press turns the missing link up; from then on it is the only card that plays until it
// is on its foundation.
class MissingLinkClass : public CalculationGame {
 public:
  MissingLinkClass();

  void InitialDeal() override;
  void SetStackPositions() override;

  StackClass* Link() const { return Group(mLink).front(); }
  // The missing link lies face up and holds up play.
  bool IsBlocked() const;

 protected:
  void Press(StackClass* pile, int x, int y) override;
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  StackClass* FoundationFor(const CardClass* card) const override;
  // The tableau piles, the stock, then the missing link.
  std::vector<StackClass*> PlayPiles() const override;

 private:
  int mLink = 0;
};
