/*
 * Holds the one build test the Capuchin games share.
 */
#include "games/capuchin/CapuchinGame.h"

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "games/common/Rules.h"

bool CapuchinGame::BuildsUp(const StackClass* pile, const CardClass* moving, int emptyRank) {
  if (!pile || !moving || pile->GetNumCards(kAllFaces) >= kFull) return false;
  // An emptyRank of 0 matches no card, since ranks start at 1.
  if (pile->IsEmpty()) return emptyRank == kAnyRank || moving->mRank == emptyRank;
  return rules::UpAnySuitCircular(pile->mTopCard, moving);
}
