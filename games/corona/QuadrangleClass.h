#pragma once
#include "games/corona/CoronaGame.h"

// Quadrangle: Corona, but after the columns the deal puts one card on the first
// foundation. Its rank is the base rank: every foundation starts with it and builds up
// in suit past the King to the Ace, thirteen cards, and the columns build down in suit
// from Ace to King as well.
class QuadrangleClass : public CoronaGame {
 public:
  QuadrangleClass();
  void InitialDeal() override;
  void SetDataAfterRestore() override;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;

 private:
  // The rank of the first foundation's first card, which every empty foundation shows;
  // 0 before the deal.
  int BaseRank() const;
};
