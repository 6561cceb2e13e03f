#pragma once
#include "cards/Layout.h"
#include "engine/TableClass.h"

namespace pyramid {

// The left edge of a layout `columns` card widths wide, centred on the table and never
// left of 5 pixels; a narrow table keeps the layout's size and lets it run off the right.
inline int LeftMargin(int columns) {
  const int left = Px((gTable->Width() - columns * gTable->GetCardWidth()) / 2.0);
  return left < 5 ? 5 : left;
}

// A coordinate `factor` card sizes from `origin`.
inline int Offset(int origin, double factor, int cardSize) { return Px(origin + factor * cardSize); }

}  // namespace pyramid
