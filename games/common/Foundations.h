#pragma once
#include <span>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "games/common/Rules.h"

// Foundations built upward in suit from the Ace, as most one-deck games have them.
namespace rules {

// An empty foundation takes an Ace; one with cards the next card of its suit.
inline bool FoundationTakesUpFromAce(const StackClass* pile, const CardClass* card) {
  if (!pile || !card) return false;
  return pile->mTopCard ? UpInSuit(pile->mTopCard, card) : card->mRank == 1;
}

// A card that automatic play may offer: lying on top of its pile, face up.
inline bool IsPlayableTopCard(const CardClass* card) {
  return card && !card->mNextCard && card->mFace == kFaceUp;
}

// Where automatic play sends a card: an Ace to the first empty foundation, any other card
// to the first foundation of its suit whose top card is one rank below it; null for none.
inline StackClass* FoundationForCard(std::span<StackClass* const> foundations, const CardClass* card) {
  if (!card) return nullptr;
  for (StackClass* f : foundations) {
    if (!f) continue;
    if (card->mRank == 1 ? f->IsEmpty() : card->IsSameSuitAs(f->mBottomCard) && card->IsKingHigherThan(f->mTopCard))
      return f;
  }
  return nullptr;
}

}  // namespace rules
