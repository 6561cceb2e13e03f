#pragma once
#include "games/common/TwoSided.h"
#include "games/windmill/WindmillGame.h"

// Odd and Even, two decks: four foundations on the left begun by Aces and four on the
// right begun by Twos, all built up in suit by twos round the thirteen ranks, so that
// each suit fills one pile on each side; nine single-card tableau places that the player
// fills with any card; the stock dealt one card at a time and turned over once
// (mExtraData counts it).
class OddAndEvenClass : public WindmillGame {
 public:
  OddAndEvenClass();

  // The Ace column, the tableau block three by three, the Two column, then the waste
  // pile and the stock side by side: 8.5 card widths, centred.
  void SetStackPositions() override;

  const std::vector<StackClass*>& LeftFoundations() const { return mSides.Left(); }
  const std::vector<StackClass*>& RightFoundations() const { return mSides.Right(); }

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Drop(StackClass* pile) override;
  StackClass* FoundationFor(const CardClass* card) const override { return mSides.FoundationFor(card); }

 private:
  TwoSidedFoundations mSides{this, {.firstRank = 1, .build = rules::kUpByTwosInSuitCircular},
                             {.firstRank = 2, .build = rules::kUpByTwosInSuitCircular}};
};
