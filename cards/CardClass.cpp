#include "cards/CardClass.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

#include "cards/BufferedCanvasClass.h"
#include "cards/CardArt.h"
#include "cards/CardTableContext.h"
#include "cards/CardbackClass.h"
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "platform/MessageDialog.h"

namespace {

void QuitForMissingCardImage() {
  // A whole deck is built at once: tell the player once, not once per card.
  static bool told = false;
  if (told) return;
  told = true;
  MessageDialog dialog;
  dialog.icon = MessageDialog::Icon::Stop;
  dialog.message = QStringLiteral("Error creating card image. The application will quit.");
  dialog.ShowModalWithin(nullptr);
  QCoreApplication::exit(1);
}

// The rank self must have to lie `step` above other, wrapping king to ace.
bool IsCircularStepAbove(int self, int other, int step) { return self == (other - 1 + step) % 13 + 1; }

}  // namespace

CardClass::CardClass(int rank, int suit, int size) : mSuit(suit), mRank(rank) {
  SetPicture(rank, suit, size);
  if (!mPicture) QuitForMissingCardImage();
}

void CardClass::SetPicture(int rank, int suit, int size) {
  if (size < 1 || size > 3) return;
  PicturePtr chosen;
  if (suit >= 1 && suit <= 4 && rank >= 1 && rank <= 13) chosen = GetCardArt().CardFace(rank, suit, size);
  mOffsetCornerCurve = CornerCut(size).curve;
  mOffsetShadow = CornerCut(size).shadow;
  if (chosen) {
    mPicture = std::move(chosen);
    mWidth = mPicture->Width();
    mHeight = mPicture->Height();
  }
}

bool CardClass::IsPointInside(int x, int y) const {
  return x >= mPosX && x <= mPosX + mWidth && y >= mPosY && y <= mPosY + mHeight;
}

void CardClass::SetStack(StackClass* stack) {
  mStack = stack;
  if (stack) mStackID = stack->mStackID;
}

void CardClass::Draw() const {
  BufferedCanvasClass* canvas = CurrentCanvas();
  if (!canvas) return;
  const Picture* picture = mPicture.get();
  if (mFace != kFaceUp) {
    CardbackClass* back = gCardTable->GetCardback();
    picture = back ? back->mPicture.get() : nullptr;
  }
  if (!picture) return;

  // What the next card leaves visible, plus the depth of its rounded corners: there it is
  // transparent, and this card shows through. Never more than the card itself, however
  // far the next card lies.
  const int c = mOffsetCornerCurve;
  const CardClass* next = mNextCard;
  const int w = (!next || next->mPosX == mPosX) ? mWidth : std::min(std::abs(next->mPosX - mPosX) + c, mWidth);
  const int h = (!next || next->mPosY == mPosY) ? mHeight : std::min(std::abs(next->mPosY - mPosY) + c, mHeight);
  // One piece through the card's mask, which rounds its corners: the card beneath shows
  // only where this one is transparent, never over its index or its frame.
  canvas->DrawPictureRect(picture, mPosX, mPosY, RectClass(0, 0, w, h));
}

bool CardClass::IsSameColorAs(const CardClass* other) const {
  if (!other) return false;
  return IsRed() ? other->IsRed() : (other->mSuit == 1 || other->mSuit == 4);
}
bool CardClass::IsSameSuitAs(const CardClass* other) const { return other && mSuit == other->mSuit; }
bool CardClass::IsSameRankAs(const CardClass* other) const { return other && mRank == other->mRank; }

bool CardClass::IsKingHigherThan(const CardClass* other) const {
  return other && mRank != 1 && other->mRank != 13 && mRank == other->mRank + 1;
}

bool CardClass::IsAceHigherThan(const CardClass* other) const {
  if (!other || mRank == 2 || other->mRank == 1) return false;
  if (mRank == 1) return other->mRank == 13;
  return mRank == other->mRank + 1;
}

bool CardClass::IsConsecutiveHigherThan(const CardClass* other) const {
  return other && IsCircularStepAbove(mRank, other->mRank, 1);
}
bool CardClass::IsByTwosHigherThan(const CardClass* other) const {
  return other && IsCircularStepAbove(mRank, other->mRank, 2);
}
bool CardClass::IsByThreesHigherThan(const CardClass* other) const {
  return other && IsCircularStepAbove(mRank, other->mRank, 3);
}
bool CardClass::IsByFoursHigherThan(const CardClass* other) const {
  return other && IsCircularStepAbove(mRank, other->mRank, 4);
}
