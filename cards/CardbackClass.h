#pragma once
#include <cstdint>

#include "platform/Picture.h"

// The card back every face-down card shows. back: 0 red, 1 black, 2 green, 3 blue.
// Reloads only when the size or colour actually changes.
class CardbackClass {
 public:
  CardbackClass(int cardback, int size);
  void ChangeSize(int size);
  void ChangeCardback(int cardback);

  PicturePtr mPicture;  // shared; nil when missing
  int32_t mCardback = 0;
  int32_t mSize = 0;

 protected:
  void SetPicture();
};

// The marker drawn on the top card of a complete pile.
class StackFullMarkerClass {
 public:
  explicit StackFullMarkerClass(int size);
  void ChangeSize(int size);
  void Draw(int x, int y) const;

  PicturePtr mPicture;  // shared; nil when missing
  int32_t mSize = 0;

 protected:
  void SetPicture();
};
