#pragma once
#include <vector>

#include "games/fifty/FiftyGame.h"

// Gateway, with three packs: twelve foundations up in suit from their Aces over twelve
// down in suit from their Kings, all dealt at the start; eight reserves of six face-up
// cards whose end cards play to the foundations. The stock deals one card at a time and
// takes the waste pile back once; mExtraData counts that redeal.
class GatewayClass : public FiftyGame {
 public:
  GatewayClass();

  void SetStackPositions() override;

 protected:
  // A card goes to the leftmost Ace foundation that takes it, else the leftmost King one.
  StackClass* FoundationFor(const CardClass* card) const override;

 private:
  static std::vector<Homes> Columns();
};
