#pragma once
#include <span>

#include "cards/CardClass.h"
#include "cards/PlaceholderKind.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"

// Foundations that all start from one base rank, the rank of the first card laid on the
// first foundation, and go on from King to Ace until they hold 13 cards.
namespace rules {

// The base rank: the rank of the first foundation's bottom card, 0 while it is empty.
inline int BaseRank(const StackClass* first) {
  return first && first->mBottomCard ? first->mBottomCard->mRank : 0;
}

// Whether the card fits on the foundation by rank and build, full or not: an empty one
// takes the base rank in any suit, one with cards what `build` lays on its top card.
inline bool FitsFromBase(const StackClass* pile, const CardClass* card, int base, const Build& build) {
  if (!pile || !card) return false;
  return pile->IsEmpty() ? base != 0 && card->mRank == base : build(pile->mTopCard, card);
}

// The same while the foundation holds fewer than 13 cards.
inline bool FoundationTakesFromBase(const StackClass* pile, const CardClass* card, int base, const Build& build) {
  return FitsFromBase(pile, card, base, build) && pile->GetNumCards(kAllFaces) < 13;
}

}  // namespace rules

namespace play {

// Every foundation shows the base rank while empty, once there is one.
inline void ShowBaseRank(std::span<StackClass* const> foundations, int base) {
  if (base == 0 || !gTable) return;
  for (StackClass* pile : foundations) gTable->SetStackPlaceholder(pile, PlaceholderForRank(base));
}

}  // namespace play
