/*
 * Moves a run of cards over the table by saving the background under it. SetPosition lays the run
 * out; Draw then puts the old background back, saves the new one and paints the cards.
 * CreateBuffer measures the laid-out run, so it has to come after AddCard and before the first
 * Draw.
 */
#include "cards/DragStackClass.h"

#include "cards/BufferedCanvasClass.h"
#include "cards/CardClass.h"
#include "cards/CardTableContext.h"
#include "cards/Layout.h"
#include "platform/PlatformGlobals.h"

DragStackClass::DragStackClass() = default;
DragStackClass::~DragStackClass() = default;

void DragStackClass::AddCard(CardClass* card) {
  if (!card) return;
  mFaceUpDisplaceX = 0.0;
  mFaceUpDisplaceY = 0.26;
  // Read before the base AddCard, whose layout makes this stack the card's pile and so loses the
  // origin.
  mStackFrom = card->GetStack();
  StackClass::AddCard(card);
  // The run is dragged at full offsets; lay it out that way now so that its rectangle,
  // and the save-under buffer made from it, match what Draw will cover.
  SetPosition(mPosX, mPosY);
  mBufferPosX = mPosX;
  mBufferPosY = mPosY;
}

void DragStackClass::SetPosition(int x, int y) {
  mPosX = x;
  mPosY = y;
  CardClass* bottom = mBottomCard;
  if (!bottom) return;
  bottom->mPosX = x;
  bottom->mPosY = y;
  // The step to the next card follows the face of the lower card, while the bottom card's size
  // serves the whole run.
  for (CardClass* c = bottom; c->mNextCard; c = c->mNextCard) {
    const bool up = c->mFace == kFaceUp;
    const double dx = up ? mFaceUpDisplaceX : mFaceDownDisplaceX;
    const double dy = up ? mFaceUpDisplaceY : mFaceDownDisplaceY;
    c->mNextCard->mPosX = c->mPosX + RoundPx(bottom->mWidth * dx);
    c->mNextCard->mPosY = c->mPosY + RoundPx(bottom->mHeight * dy);
  }
}

void DragStackClass::SetPositionFromGrabPosition(int x, int y) { SetPosition(x - mGrabPosX, y - mGrabPosY); }

void DragStackClass::CreateBuffer() {
  const RectClass r = GetRectangle();
  mBuffer = Picture::Create(r.mWidth, r.mHeight, gBitDepth);
}

void DragStackClass::SetBuffer() {
  const RectClass r = GetRectangle();
  if (BufferedCanvasClass* canvas = CurrentCanvas()) canvas->CopyBufferToPicture(mBuffer.get(), &r);
}

void DragStackClass::RestoreBuffer() {
  if (BufferedCanvasClass* canvas = CurrentCanvas()) canvas->DrawPicture(mBuffer, mBufferPosX, mBufferPosY);
}

void DragStackClass::Draw() {
  if (IsEmpty()) return;
  // Restoring comes before saving: where the old and new places overlap, the saved background
  // would otherwise contain the run itself.
  RestoreBuffer();
  SetBuffer();
  DrawContents();
  mBufferPosX = mPosX;
  mBufferPosY = mPosY;
}

void DragStackClass::ReturnToStack() {
  if (!mStackFrom || IsEmpty()) return;
  int x = 0, y = 0;
  mStackFrom->GetNextTopCardPosition(x, y);
  // Dropped where it was lifted: nothing to fly.
  if (gCardTable && (x != mPosX || y != mPosY)) gCardTable->AnimateDragStack(x, y);
  // The origin's AddCard takes the run off this stack through the bottom card's pile link, which
  // leaves this stack empty.
  mStackFrom->AddCard(mBottomCard);
}

void DragStackClass::ForgetStack(StackClass* gone) {
  if (mStackFrom == gone) mStackFrom = nullptr;
}
