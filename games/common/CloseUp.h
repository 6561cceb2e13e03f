#pragma once
#include <span>

#include "cards/StackClass.h"
#include "engine/TableClass.h"

namespace play {

// Closes up a row of single-card places: pass after pass, the first card that follows the
// first empty place moves into it, until no card has an empty place before it. The cards
// keep their order and end in the first places, each flying on its own in row order and
// keeping its face. Part of the move that left the gap: nothing is counted.
inline void CloseUp(std::span<StackClass* const> places) {
  constexpr int kKeepFace = 0;
  for (;;) {
    StackClass* gap = nullptr;
    StackClass* next = nullptr;
    for (StackClass* place : places) {
      if (!gap) {
        if (place->IsEmpty()) gap = place;
      } else if (!place->IsEmpty()) {
        next = place;
        break;
      }
    }
    if (!next) return;
    gTable->MoveCardToStackAnimated(next->mTopCard, gap, kKeepFace);
  }
}

// Whether CloseUp would move a card: some card has an empty place before it.
inline bool HasGap(std::span<StackClass* const> places) {
  bool gap = false;
  for (const StackClass* place : places) {
    if (place->IsEmpty())
      gap = true;
    else if (gap)
      return true;
  }
  return false;
}

}  // namespace play
