#pragma once

// The pictures an empty pile can show. Ace to King carry their rank's number, so a
// rank converts with PlaceholderForRank; None draws nothing and gives the pile no area.
enum class PlaceholderKind : int {
  Blank = 0,
  Ace = 1,
  Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen,
  King = 13,
  Cross = 14,   // an X: piles that fill from another (waste piles, cells)
  Circle = 15,  // an O
  LetterR = 16,
  Redeal = 17,  // a circular arrow: press to turn the pile over or redeal
  None = 18,
};

// The placeholder that shows a rank, 1 (Ace) to 13 (King).
constexpr PlaceholderKind PlaceholderForRank(int rank) { return static_cast<PlaceholderKind>(rank); }
