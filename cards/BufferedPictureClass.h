#pragma once
#include <cstdint>

#include "platform/Picture.h"

// A picture moving over the table buffer with the background saved under it. Each Draw
// puts back the old background, saves the new one and draws. Letting it go draws
// nothing: the caller takes it off the buffer with RestoreBuffer.
class BufferedPictureClass {
 public:
  // Saves the background under (x, y). Throws NilObjectException without a picture.
  BufferedPictureClass(PicturePtr picture, int x, int y);
  BufferedPictureClass(const BufferedPictureClass&) = delete;
  BufferedPictureClass& operator=(const BufferedPictureClass&) = delete;

  void SetPosition(int x, int y);
  void SetBuffer();
  void RestoreBuffer();
  void Draw();

  PicturePtr mBuffer;
  int32_t mBufferPosX = 0;
  int32_t mBufferPosY = 0;
  int32_t mPosX = 0;
  int32_t mPosY = 0;
  PicturePtr mPicture;
  int32_t mWidth = 0;
  int32_t mHeight = 0;
};
