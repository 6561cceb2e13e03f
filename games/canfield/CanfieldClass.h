#pragma once
#include "games/canfield/CanfieldGame.h"

// Canfield: a thirteen-card reserve feeds four tableau piles built down in alternating
// colour; foundations build up in suit from the rank dealt to the first one; the stock
// deals three at a time onto a fan over the waste pile, with unlimited redeals.
class CanfieldClass : public CanfieldGame {
 public:
  CanfieldClass();

  void SetStackPositions() override;

  // The latest deal of up to three cards, spread over the waste pile; only its top card plays.
  StackClass* Fan() const { return Group(mFan).front(); }

 protected:
  void BeforeFlightHome(CardClass* card) override;
  StackClass* PileAt(int x, int y) const override;
  void PressStock(StackClass* stock) override;
  std::vector<StackClass*> PlayPiles() const override;

 private:
  int mFan = 0;
};
