#pragma once
#include <vector>

#include "games/capuchin/CapuchinGame.h"

// Interregnum: over each foundation lies an indicator card, and the foundation starts one
// rank above it and builds upward whatever the suit, the Ace following the King; its
// indicator card follows the twelfth card as the thirteenth. The stock deals a card to the
// end of each of eight waste columns, whose end cards play to the foundations.
class InterregnumClass : public CapuchinGame {
 public:
  InterregnumClass();

  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;

  const std::vector<StackClass*>& Indicators() const { return Group(mIndicatorGroup); }
  const std::vector<StackClass*>& Wastes() const { return PilesOf(PileRole::Waste); }
  // The rank foundation k (0 to 7) starts with: one above its indicator card; 0 once the
  // indicator card has gone onto it.
  int BaseRank(size_t k) const;

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  void PressStock(StackClass* stock) override;
  // A foundation brought to twelve cards takes its indicator card as well.
  void AfterMove(StackClass* from, StackClass* to) override;

 private:
  // Each empty foundation shows the rank it starts with.
  void ShowBaseRanks();

  int mIndicatorGroup = 0;
};
