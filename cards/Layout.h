#pragma once
#include <cmath>

// The one rule for turning the games' real-valued layout positions into table pixels:
// truncate toward zero. Every SetStackPositions goes through it, so two games that
// compute the same value put their piles on the same pixel.
inline int Px(double v) { return static_cast<int>(v); }

// Card offsets (a card size times a displacement fraction) round to the nearest pixel,
// halves away from zero (0.26 x 96 = 24.96 -> 25; 2.5 -> 3). Piles and the dragged
// stack share it so a run keeps its spacing when it is picked up and dropped.
inline int RoundPx(double v) { return static_cast<int>(std::lround(v)); }

// The corners of a card, by card size 1 small, 2 medium, 3 large. `curve` is how far a
// covered card paints under the leading edge of the card on it (CardClass::Draw), at
// least as deep as the mask's rounded corners, so it shows through them. `shadow` is how
// far the court frame keeps from the top and bottom edges; the corner index starts as
// far down.
struct CardCornerCut {
  int curve;
  int shadow;
};
inline constexpr CardCornerCut CornerCut(int size) {
  constexpr CardCornerCut cuts[3] = {{5, 3}, {8, 4}, {10, 5}};
  return cuts[size < 1 ? 0 : size > 3 ? 2 : size - 1];
}
