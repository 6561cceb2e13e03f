/*
 * Keeps one shared picture for the card back and one for the full-pile marker, fetched from the
 * card art again when a size or colour changes; the marker also draws itself into the open table's
 * buffer.
 */
#include "cards/CardbackClass.h"

#include "cards/BufferedCanvasClass.h"
#include "cards/CardArt.h"
#include "cards/CardTableContext.h"

CardbackClass::CardbackClass(int cardback, int size) : mCardback(cardback), mSize(size) { SetPicture(); }

void CardbackClass::SetPicture() {
  // An out-of-range number keeps the previous picture, although ChangeSize or ChangeCardback has
  // already stored it.
  if (mCardback < 0 || mCardback > 3 || mSize < 1 || mSize > 3) return;
  mPicture = GetCardArt().CardBack(mCardback, mSize);
}

void CardbackClass::ChangeSize(int size) {
  if (size == mSize) return;
  mSize = size;
  SetPicture();
}

void CardbackClass::ChangeCardback(int cardback) {
  if (cardback == mCardback) return;
  mCardback = cardback;
  SetPicture();
}

StackFullMarkerClass::StackFullMarkerClass(int size) : mSize(size) { SetPicture(); }

void StackFullMarkerClass::SetPicture() {
  if (mSize < 1 || mSize > 3) return;
  mPicture = GetCardArt().StackFullMarker(mSize);
}

void StackFullMarkerClass::ChangeSize(int size) {
  if (size == mSize) return;
  mSize = size;
  SetPicture();
}

void StackFullMarkerClass::Draw(int x, int y) const {
  if (!mPicture) return;
  if (BufferedCanvasClass* canvas = CurrentCanvas()) canvas->DrawPicture(mPicture, x, y);
}
