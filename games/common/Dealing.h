#pragma once
#include <span>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"

// The plain steps of a deal from the table's shuffled deck.
namespace play {

// Forgets every pile's cards without touching the cards (the deck has just been shuffled).
inline void ClearPiles(std::span<StackClass* const> piles) {
  for (StackClass* pile : piles) {
    pile->mBottomCard = nullptr;
    pile->mTopCard = nullptr;
  }
}

// Deals `count` cards onto the pile, each turned face up once it lies there.
inline void DealFaceUp(StackClass* pile, int count) {
  for (int k = 0; k < count; ++k) {
    CardClass* card = gTable->mDeck->DrawCard();
    if (!card) return;
    pile->AddCard(card);
    card->mFace = kFaceUp;
  }
}

// Every card left in the deck onto the pile as drawn (face down), the last one on top.
inline void DealRest(StackClass* pile) {
  while (CardClass* card = gTable->mDeck->DrawCard()) pile->AddCard(card);
}

}  // namespace play
