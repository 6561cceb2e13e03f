#pragma once
#include <cstdint>

#include "platform/Picture.h"

class StackClass;

// Face codes, and the "all faces" count of StackClass::GetNumCards.
constexpr int kFaceUp = 1;
constexpr int kFaceDown = 2;
constexpr int kAllFaces = 3;

// One playing card. The deck owns every card (DeckClass); piles only link them through
// mNextCard and mStack. Suits: 1 clubs, 2 diamonds, 3 hearts, 4 spades; ranks 1..13.
class CardClass {
 public:
  // Face up at (0, 0) in no pile, with the face picture of that size. When the picture
  // is missing the player is told the program cannot go on and it quits.
  CardClass(int rank, int suit, int size);
  CardClass(const CardClass&) = delete;
  CardClass& operator=(const CardClass&) = delete;

  // Draws the part of the card the next card leaves visible into the table's buffer.
  void Draw() const;
  // The face picture of that rank, suit and size. A missing picture or bad rank/suit
  // keeps the old picture (offsets still follow the size); a bad size changes nothing.
  void SetPicture(int rank, int suit, int size);
  bool IsPointInside(int x, int y) const;  // edges included
  void SetStack(StackClass* stack);
  StackClass* GetStack() const { return mStack; }

  // Rank and suit tests; each is false when other is null.
  bool IsSameColorAs(const CardClass* other) const;
  bool IsSameSuitAs(const CardClass* other) const;
  bool IsSameRankAs(const CardClass* other) const;
  bool IsKingHigherThan(const CardClass* other) const;  // one above, aces low, no wrap
  bool IsAceHigherThan(const CardClass* other) const;   // one above, aces high, no wrap
  bool IsConsecutiveHigherThan(const CardClass* other) const;  // one above, circular
  bool IsByTwosHigherThan(const CardClass* other) const;       // circular
  bool IsByThreesHigherThan(const CardClass* other) const;     // circular
  bool IsByFoursHigherThan(const CardClass* other) const;      // circular

  bool IsRed() const { return mSuit == 2 || mSuit == 3; }

  int32_t mSuit = 0;
  int32_t mRank = 0;
  int32_t mPosX = 0;
  int32_t mPosY = 0;
  PicturePtr mPicture;  // shared with every card of that face and size
  int32_t mFace = kFaceUp;
  CardClass* mNextCard = nullptr;  // the card lying on this one
  int32_t mWidth = 0;
  int32_t mHeight = 0;
  StackClass* mStack = nullptr;  // the pile it was last laid on
  int32_t mStackID = 0;
  int32_t mStackOrder = 0;
  int32_t mOffsetShadow = 0;
  int32_t mOffsetCornerCurve = 0;
};
