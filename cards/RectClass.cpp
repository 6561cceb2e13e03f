/*
 * Intersects two rectangles by their inner edges; spans 0..10 and 10..20 give left 10 and right
 * 10, so there is no overlap.
 */
#include "cards/RectClass.h"

#include <algorithm>

std::optional<RectClass> RectClass::GetRectOverlap(const RectClass& other) const {
  const int left = std::max(mPosX, other.mPosX);
  const int right = std::min(mPosX + mWidth, other.mPosX + other.mWidth);
  const int top = std::max(mPosY, other.mPosY);
  const int bottom = std::min(mPosY + mHeight, other.mPosY + other.mHeight);
  if (right <= left || bottom <= top) return std::nullopt;
  return RectClass(left, top, right - left, bottom - top);
}
