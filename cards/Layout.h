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

// What a card lying on another leaves unpainted at its two leading corners, so the card
// beneath shows there (CardClass::Draw): `curve` pixels deep from the leading edge and
// `shadow` pixels along it, by card size 1 small, 2 medium, 3 large. The artwork keeps
// those bands of a face plain, since there the card beneath shows instead.
struct CardCornerCut {
  int curve;
  int shadow;
};
inline constexpr CardCornerCut CornerCut(int size) {
  constexpr CardCornerCut cuts[3] = {{5, 3}, {8, 4}, {10, 5}};
  return cuts[size < 1 ? 0 : size > 3 ? 2 : size - 1];
}
