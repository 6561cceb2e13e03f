/*
 * Keeps two positions, where the picture should go and where the saved background belongs;
 * SetPosition changes only the first, and Draw brings them together again.
 */
#include "cards/BufferedPictureClass.h"

#include "cards/BufferedCanvasClass.h"
#include "cards/CardTableContext.h"
#include "platform/Nil.h"
#include "platform/PlatformGlobals.h"

BufferedPictureClass::BufferedPictureClass(PicturePtr picture, int x, int y) : mPicture(std::move(picture)) {
  if (!mPicture) throw NilObjectException("moving picture without a picture");
  mWidth = mPicture->Width();
  mHeight = mPicture->Height();
  mPosX = mBufferPosX = x;
  mPosY = mBufferPosY = y;
  mBuffer = Picture::Create(mWidth, mHeight, gBitDepth);
  SetBuffer();
}

void BufferedPictureClass::SetPosition(int x, int y) {
  mPosX = x;
  mPosY = y;
}

void BufferedPictureClass::SetBuffer() {
  const RectClass rect(mPosX, mPosY, mWidth, mHeight);
  if (BufferedCanvasClass* canvas = CurrentCanvas()) canvas->CopyBufferToPicture(mBuffer.get(), &rect);
}

void BufferedPictureClass::RestoreBuffer() {
  if (BufferedCanvasClass* canvas = CurrentCanvas()) canvas->DrawPicture(mBuffer, mBufferPosX, mBufferPosY);
}

void BufferedPictureClass::Draw() {
  BufferedCanvasClass* canvas = CurrentCanvas();
  if (!canvas) return;
  // Restoring must come before saving: when a picture 70 wide moves from x 10 to 15, the places
  // overlap, and saving first would store the picture itself as background.
  RestoreBuffer();
  SetBuffer();
  canvas->DrawPicture(mPicture, mPosX, mPosY);
  mBufferPosX = mPosX;
  mBufferPosY = mPosY;
}
