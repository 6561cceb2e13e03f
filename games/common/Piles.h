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

}  // namespace play
