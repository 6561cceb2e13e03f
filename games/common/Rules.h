#pragma once
#include <initializer_list>
#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"

// Rule tests that several games share, so that a game's file reads like its rules.
// `top` is the card already on the pile, `moving` the card put on it; every test is
// false when either card is missing.
namespace rules {

// One rank lower, aces low, no wrap (nothing goes on an Ace).
inline bool DownAnySuit(const CardClass* top, const CardClass* moving) {
  return top && moving && top->IsKingHigherThan(moving);
}
inline bool DownAlternate(const CardClass* top, const CardClass* moving) {
  return DownAnySuit(top, moving) && !top->IsSameColorAs(moving);
}
inline bool DownInSuit(const CardClass* top, const CardClass* moving) {
  return DownAnySuit(top, moving) && top->IsSameSuitAs(moving);
}
// One rank higher in the same suit, aces low, no wrap (foundations from the Ace).
inline bool UpInSuit(const CardClass* top, const CardClass* moving) {
  return top && moving && moving->IsSameSuitAs(top) && moving->IsKingHigherThan(top);
}
// One rank higher in the same suit, King to Ace continuing (foundations from a dealt base).
inline bool UpInSuitCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && moving->IsSameSuitAs(top) && moving->IsConsecutiveHigherThan(top);
}
inline bool DownInSuitCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && top->IsSameSuitAs(moving) && top->IsConsecutiveHigherThan(moving);
}
inline bool DownAlternateCircular(const CardClass* top, const CardClass* moving) {
  return top && moving && !top->IsSameColorAs(moving) && top->IsConsecutiveHigherThan(moving);
}

// Whether every card from `from` up to the top of its pile lies on the one below it by
// the given test (a single card is a run).
template <class Test>
bool IsRun(const CardClass* from, Test test) {
  if (!from) return false;
  for (const CardClass* c = from; c->mNextCard; c = c->mNextCard)
    if (!test(c, c->mNextCard)) return false;
  return true;
}
inline bool IsRunDownAlternate(const CardClass* from) { return IsRun(from, DownAlternate); }
inline bool IsRunDownInSuit(const CardClass* from) { return IsRun(from, DownInSuit); }
inline bool IsRunDownAnySuit(const CardClass* from) { return IsRun(from, DownAnySuit); }

// The lowest face-up card of a pile, or null when none is face up.
inline CardClass* LowestFaceUp(const StackClass* pile) {
  if (!pile) return nullptr;
  for (CardClass* c = pile->mBottomCard; c; c = c->mNextCard)
    if (c->mFace == kFaceUp) return c;
  return nullptr;
}

inline bool IsOneOf(const StackClass* pile, const std::vector<StackClass*>& piles) {
  if (!pile) return false;
  for (const StackClass* p : piles)
    if (p == pile) return true;
  return false;
}

// Offers the piles that the dragged stack overlaps to tryPile, largest overlap first,
// until one takes the drop (tryPile returns true). Cards no pile takes go back to their
// pile: the table does that after the game's MouseUp.
template <class TryPile>
bool DropOnOverlappedPiles(TryPile&& tryPile) {
  if (!gTable) return false;
  std::vector<StackClass*> piles;
  gTable->GetStacksOverlappedByDragStack(piles);
  while (!piles.empty()) {
    StackClass* pile = piles.back();
    piles.pop_back();
    if (tryPile(pile)) return true;
  }
  return false;
}

}  // namespace rules
