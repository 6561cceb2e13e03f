#pragma once
#include <QColor>

#include "platform/Picture.h"

// The picture of an empty pile: the placeholder artwork used as the mask of a picture
// of its own, filled with a tint that stands out from the table colour. Kinds 0..17 have
// artwork; 18, 19 and any other kind are 0 x 0 and draw nothing.
class PlaceholderClass {
 public:
  PlaceholderClass(int kind, int size);

  void Draw(int x, int y) const;
  // New picture at that size, tinted from the stored table colour.
  void ChangeSize(int size);
  // Tints from the stored table colour.
  void SetContrast();
  void SetContrast(const QColor& tableColor);
  // The tint for a table colour: lighter on a dark table, darker on a light one.
  static QColor TintFor(const QColor& tableColor);

  PicturePtr mPicture;  // own picture, never the shared artwork
  int32_t mWidth = 0;
  int32_t mHeight = 0;
  int32_t mPlaceholder = 0;  // kind

 protected:
  void SetPicture(int kind, int size);
};
