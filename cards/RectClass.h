#pragma once
#include <optional>

// Integer rectangle in table pixels. The point test includes all four edges; the overlap
// test does not, so rectangles that only touch have no overlap.
class RectClass {
 public:
  RectClass() = default;
  RectClass(int x, int y, int width, int height) : mPosX(x), mPosY(y), mWidth(width), mHeight(height) {}

  bool IsPointInside(int x, int y) const {
    return x >= mPosX && x <= mPosX + mWidth && y >= mPosY && y <= mPosY + mHeight;
  }
  // Nothing when the two share no area.
  std::optional<RectClass> GetRectOverlap(const RectClass& other) const;

  bool operator==(const RectClass&) const = default;

  int mPosX = 0;
  int mPosY = 0;
  int mWidth = 0;
  int mHeight = 0;
};
