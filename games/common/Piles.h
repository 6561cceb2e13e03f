#pragma once
#include <span>

#include "cards/StackClass.h"

namespace play {

// The first of the piles whose rectangle holds the point, or null.
inline StackClass* PileAt(std::span<StackClass* const> piles, int x, int y) {
  for (StackClass* pile : piles)
    if (pile && pile->IsPointInside(x, y)) return pile;
  return nullptr;
}

// Whether every one of the piles is empty.
inline bool AreEmpty(std::span<StackClass* const> piles) {
  for (const StackClass* pile : piles)
    if (pile && !pile->IsEmpty()) return false;
  return true;
}

}  // namespace play
