#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "cards/RectClass.h"

class CardClass;
class PlaceholderClass;

// One pile on the table: a chain of cards from mBottomCard to mTopCard through
// mNextCard. The pile owns neither its cards (the deck does) nor its placeholder (the
// table does). Every live pile is known to the card model, so a deck that lets its cards
// go and a pile that goes away clear the links others hold (see DeckClass.h).
class StackClass {
 public:
  StackClass();
  virtual ~StackClass();
  StackClass(const StackClass&) = delete;
  StackClass& operator=(const StackClass&) = delete;

  bool IsEmpty() const { return mBottomCard == nullptr; }
  // face 1 face up, 2 face down, 3 (kAllFaces) every card.
  int GetNumCards(int face) const;
  // Takes the card and every card above it off the pile; nothing when it is not here.
  void RemoveCard(CardClass* card);
  CardClass* GetPreviousCard(const CardClass* card) const;
  // Puts the card and the cards above it on top (taking them off their pile) and lays
  // the pile out again, squeezing the fan to stay on the table.
  virtual void AddCard(CardClass* card);
  bool IsPointInside(int x, int y) const;
  RectClass GetRectangle() const;
  CardClass* GetCardFromPoint(int x, int y) const;
  // Lays the pile out again and draws it (placeholder when empty, marker when full).
  virtual void Draw();
  // Lays the pile out again as Draw does, drawing nothing.
  void LayOutNow();
  void SetPlaceholder(PlaceholderClass* placeholder) { mPlaceholder = placeholder; }
  void Erase();
  // Moves every card onto target one by one from the top (reversing the order).
  void RedealTo(StackClass* target, int face);
  void AutoFlip();
  // Where a card added now would go (no edge margin, the new card not counted).
  void GetNextTopCardPosition(int& x, int& y) const;
  void MoveCardToBottom(CardClass* card);
  void MoveCardToTop(CardClass* card);
  // Shuffles the pile with the deck's generator reseeded with the deal number.
  void Shuffle();
  // Unlinks every card (mNextCard, mStack) and forgets the cards and the placeholder.
  void Destroy();
  bool IsFull() const;

  double mFaceDownDisplaceY = 0.0;  // fractions of the card height / width
  double mFaceDownDisplaceX = 0.0;
  int32_t mPosX = 0;
  int32_t mPosY = 0;
  double mFaceUpDisplaceX = 0.0;
  double mFaceUpDisplaceY = 0.0;
  CardClass* mTopCard = nullptr;
  CardClass* mBottomCard = nullptr;
  PlaceholderClass* mPlaceholder = nullptr;
  bool mAutoFlip = false;
  int32_t mStackID = -1;
  QString mHelpText;
  int32_t mFullNumCards = 0;

 protected:
  // Positions, orders and stack links of every card from the bottom, squeezed; the
  // offsets come from sizeFrom's size.
  void LayOut(const CardClass& sizeFrom);
  // Placeholder, cards and marker as they lie now.
  void DrawContents();
  // A pile that goes away is forgotten by whoever refers to it.
  virtual void ForgetStack(StackClass* /*gone*/) {}

 private:
  static std::vector<StackClass*>& LiveStacks();
  friend class DeckClass;
};
