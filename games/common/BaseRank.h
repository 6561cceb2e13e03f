#pragma once
#include <span>

#include "cards/CardClass.h"
#include "cards/PlaceholderKind.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "games/common/Rules.h"

// Foundations that all start from one base rank, the rank of the first card laid on the
// first foundation (what they take: rules::FitsFromBase and rules::FoundationTakesFrom).
namespace rules {

// The base rank: the rank of the first foundation's bottom card, 0 while it is empty.
inline int BaseRank(const StackClass* first) {
  return first && first->mBottomCard ? first->mBottomCard->mRank : 0;
}

}  // namespace rules

namespace play {

// Every foundation shows the base rank while empty, once there is one.
inline void ShowBaseRank(std::span<StackClass* const> foundations, int base) {
  if (base == 0 || !gTable) return;
  for (StackClass* pile : foundations) gTable->SetStackPlaceholder(pile, PlaceholderForRank(base));
}

}  // namespace play
