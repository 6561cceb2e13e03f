#pragma once
#include "cards/CardClass.h"
#include "games/common/Rules.h"

// Downward builds beyond those of Rules.h; `top` is the card on the pile, `moving` the
// card put on it, and each test is false when either is missing.
namespace rules {

// One rank lower in any suit but the top card's own.
inline bool DownOtherSuit(const CardClass* top, const CardClass* moving) {
  return DownAnySuit(top, moving) && !top->IsSameSuitAs(moving);
}
// One rank lower in the top card's colour.
inline bool DownSameColor(const CardClass* top, const CardClass* moving) {
  return DownAnySuit(top, moving) && top->IsSameColorAs(moving);
}

}  // namespace rules
