#pragma once
#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "games/common/Rules.h"
#include "games/common/TableauBuilds.h"

// Sequences beyond those of Rules.h: runs of one colour, and the complete suit from King
// down to Ace that spider-type games discard.
namespace rules {

inline bool IsRunDownSameColor(const CardClass* from) { return IsRun(from, DownSameColor); }

// Exactly thirteen cards, the King at the bottom, each next one a rank lower in the
// King's suit, the Ace on top.
inline bool IsKingToAceInSuit(const StackClass* pile) {
  if (!pile || pile->GetNumCards(kAllFaces) != 13) return false;
  const CardClass* king = pile->mBottomCard;
  int rank = 13;
  for (const CardClass* c = king; c; c = c->mNextCard, --rank)
    if (c->mRank != rank || !c->IsSameSuitAs(king)) return false;
  return true;
}

}  // namespace rules
