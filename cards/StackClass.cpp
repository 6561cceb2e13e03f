/*
 * Links cards into piles, places them and draws them. AddCard hooks a run onto the chain and hands
 * over to LayOut, which walks up from mBottomCard and rewrites positions, orders, pile links and
 * mTopCard. Live piles stand in a static list, through which a pile or deck that goes away reaches
 * the links to clear. Table size, canvas, marker and deal number come through gCardTable, and the
 * code copes with its absence.
 */
#include "cards/StackClass.h"

#include <algorithm>
#include <climits>

#include "cards/BufferedCanvasClass.h"
#include "cards/CardClass.h"
#include "cards/CardTableContext.h"
#include "cards/CardbackClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/Layout.h"
#include "cards/PlaceholderClass.h"

namespace {

// Pixel steps from a card to the one on it, chosen by the face of the lower card.
struct Offsets {
  int upX, downX, upY, downY;
};

Offsets RoundedOffsets(const StackClass& s, const CardClass& sizeFrom) {
  return {RoundPx(sizeFrom.mWidth * s.mFaceUpDisplaceX), RoundPx(sizeFrom.mWidth * s.mFaceDownDisplaceX),
          RoundPx(sizeFrom.mHeight * s.mFaceUpDisplaceY), RoundPx(sizeFrom.mHeight * s.mFaceDownDisplaceY)};
}

// Takes a pixel off each offset above 2 until the whole pile fits within limit (the
// offsets below the top card plus the top card's own size), or both offsets are down to 2
// or less. `down` and `up` count the cards below the top card by face.
void Squeeze(int origin, int down, int up, int size, int limit, int& downPx, int& upPx) {
  // With origin 300, ten face-up cards below the top, size 96 and limit 590, a step of 25 reaches
  // 646; six passes bring it to 19, which reaches 586. downPx shrinks in the same passes even when
  // no card uses it. Steps of 2 or less, zero and negative ones included, stay as they are, so the
  // pile may still exceed the limit.
  for (;;) {
    const long long extent =
        origin + static_cast<long long>(down) * downPx + static_cast<long long>(up) * upPx + size;
    if (extent <= limit) return;
    if (upPx > 2) --upPx;
    if (downPx > 2) --downPx;
    if (upPx <= 2 && downPx <= 2) return;
  }
}

void SqueezeToTable(const StackClass& s, Offsets& o, int margin) {
  if (!gCardTable || !s.mBottomCard) return;
  // One walk: the cards below the top card by face (the offset after a card follows that
  // card's face) and the top card, whose own size counts.
  int down = 0, up = 0;
  const CardClass* top = s.mBottomCard;
  for (; top->mNextCard; top = top->mNextCard) {
    if (top->mFace == kFaceDown) ++down;
    if (top->mFace == kFaceUp) ++up;
  }
  // Each axis is squeezed on its own, so a long downward fan tightens without changing its
  // sideways step.
  Squeeze(s.mPosX, down, up, top->mWidth, gCardTable->GetTableWidth() - margin, o.downX, o.upX);
  Squeeze(s.mPosY, down, up, top->mHeight, gCardTable->GetTableHeight() - margin, o.downY, o.upY);
}

}  // namespace

std::vector<StackClass*>& StackClass::LiveStacks() {
  static std::vector<StackClass*> stacks;
  return stacks;
}

StackClass::StackClass() { LiveStacks().push_back(this); }

StackClass::~StackClass() {
  Destroy();
  auto& live = LiveStacks();
  // Leaves the list before the others are told, so ForgetStack is not called on the pile being
  // destroyed.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  for (StackClass* other : live) other->ForgetStack(this);
  // Cards taken off this pile still name it as their last pile.
  DeckClass::ForgetStackEverywhere(this);
}

int StackClass::GetNumCards(int face) const {
  int n = 0;
  for (const CardClass* c = mBottomCard; c; c = c->mNextCard)
    if (face == kAllFaces || c->mFace == face) ++n;
  return n;
}

CardClass* StackClass::GetPreviousCard(const CardClass* card) const {
  if (!card) return nullptr;
  for (CardClass* c = mBottomCard; c; c = c->mNextCard)
    if (c->mNextCard == card) return c;
  return nullptr;
}

// Cuts the chain just under the card. The run above keeps its own links, which lets AddCard move
// it whole, and its cards go on naming this pile until they are laid out elsewhere.
void StackClass::RemoveCard(CardClass* card) {
  if (!card || IsEmpty()) return;
  if (card == mBottomCard) {
    mBottomCard = nullptr;
    mTopCard = nullptr;
    return;
  }
  CardClass* below = GetPreviousCard(card);
  if (!below) return;
  below->mNextCard = nullptr;
  mTopCard = below;
}

void StackClass::AddCard(CardClass* card) {
  if (!card) return;
  // Needed even when the card is already in this pile: linking the top card to one below it would
  // close a ring, and the walk in LayOut would never end.
  if (StackClass* from = card->GetStack()) from->RemoveCard(card);
  if (IsEmpty())
    mBottomCard = card;
  else
    mTopCard->mNextCard = card;
  LayOut(*card);
}

void StackClass::LayOut(const CardClass& sizeFrom) {
  if (!mBottomCard) {
    mTopCard = nullptr;
    return;
  }
  Offsets o = RoundedOffsets(*this, sizeFrom);
  SqueezeToTable(*this, o, 10);
  CardClass* c = mBottomCard;
  c->mPosX = mPosX;
  c->mPosY = mPosY;
  c->SetStack(this);
  c->mStackOrder = 0;
  int order = 0;
  while (CardClass* next = c->mNextCard) {
    const bool up = c->mFace == kFaceUp;
    next->mPosX = c->mPosX + (up ? o.upX : o.downX);
    next->mPosY = c->mPosY + (up ? o.upY : o.downY);
    next->SetStack(this);
    next->mStackOrder = ++order;
    c = next;
  }
  // AddCard leaves mTopCard at the old top; the end of this walk is the true top, however many
  // cards came with the run.
  mTopCard = c;
}

void StackClass::GetNextTopCardPosition(int& x, int& y) const {
  if (IsEmpty()) {
    x = mPosX;
    y = mPosY;
    return;
  }
  Offsets o = RoundedOffsets(*this, *mBottomCard);
  SqueezeToTable(*this, o, 0);
  const bool up = mTopCard->mFace == kFaceUp;
  x = mTopCard->mPosX + (up ? o.upX : o.downX);
  y = mTopCard->mPosY + (up ? o.upY : o.downY);
}

RectClass StackClass::GetRectangle() const {
  // Spans from the pile's origin to the far edge of the top card: pile at y 20, top card at y 95
  // and 96 high give a height of 171.
  if (mTopCard)
    return RectClass(mPosX, mPosY, mTopCard->mPosX + mTopCard->mWidth - mPosX,
                     mTopCard->mPosY + mTopCard->mHeight - mPosY);
  if (mPlaceholder) return RectClass(mPosX, mPosY, mPlaceholder->mWidth, mPlaceholder->mHeight);
  return RectClass(mPosX, mPosY, 0, 0);
}

bool StackClass::IsPointInside(int x, int y) const { return GetRectangle().IsPointInside(x, y); }

CardClass* StackClass::GetCardFromPoint(int x, int y) const {
  if (!IsPointInside(x, y)) return nullptr;
  CardClass* hit = nullptr;
  // Later cards lie over earlier ones, so the last match is the card seen at that point.
  for (CardClass* c = mBottomCard; c; c = c->mNextCard)
    if (c->IsPointInside(x, y)) hit = c;
  return hit;
}

// A mFullNumCards of 0 means the pile has no full state, which keeps an empty pile from counting
// as full.
bool StackClass::IsFull() const { return mFullNumCards != 0 && GetNumCards(kAllFaces) == mFullNumCards; }

void StackClass::Draw() {
  LayOutNow();
  DrawContents();
}

void StackClass::LayOutNow() {
  // The dragged stack places its own cards at full offsets; LayOut would squeeze them.
  const bool dragged = gCardTable && gCardTable->GetDragStack() == this;
  if (!dragged && mBottomCard) LayOut(*mBottomCard);
}

void StackClass::DrawContents() {
  if (IsEmpty()) {
    if (mPlaceholder) mPlaceholder->Draw(mPosX, mPosY);
    return;
  }
  // Without displacement the cards all lie on one spot, so painting the top one is enough.
  const bool fans = mFaceDownDisplaceX != 0.0 || mFaceDownDisplaceY != 0.0 || mFaceUpDisplaceX != 0.0 ||
                    mFaceUpDisplaceY != 0.0;
  if (!fans) {
    mTopCard->Draw();
  } else {
    for (const CardClass* c = mBottomCard; c; c = c->mNextCard) c->Draw();
  }
  if (IsFull() && gCardTable)
    if (StackFullMarkerClass* marker = gCardTable->GetStackFullMarker()) marker->Draw(mTopCard->mPosX, mTopCard->mPosY);
}

void StackClass::Erase() {
  if (BufferedCanvasClass* canvas = CurrentCanvas()) canvas->EraseRect(GetRectangle());
}

void StackClass::RedealTo(StackClass* target, int face) {
  if (!target || target == this) return;
  while (CardClass* card = mTopCard) {
    // Off this pile first, so the loop ends even for a card whose last pile is stale.
    RemoveCard(card);
    target->AddCard(card);
    // Can follow the layout in AddCard because a face only affects the place of the card above,
    // and adding that card lays the pile out again.
    card->mFace = face;
  }
}

void StackClass::AutoFlip() {
  if (mAutoFlip && mTopCard) mTopCard->mFace = kFaceUp;
}

// Moves this one card, not the run above it. Only links change here; positions and mStackOrder
// stay old until the next layout, which Draw brings about.
void StackClass::MoveCardToBottom(CardClass* card) {
  if (!card || IsEmpty() || card == mBottomCard) return;
  CardClass* below = GetPreviousCard(card);
  if (!below) return;
  below->mNextCard = card->mNextCard;
  if (card == mTopCard) mTopCard = below;
  card->mNextCard = mBottomCard;
  mBottomCard = card;
}

void StackClass::MoveCardToTop(CardClass* card) {
  if (!card || IsEmpty() || card == mTopCard) return;
  if (card == mBottomCard) {
    // The bottom card is not the top card here, so a card above it exists to become the new
    // bottom.
    mBottomCard = card->mNextCard;
  } else {
    CardClass* below = GetPreviousCard(card);
    if (!below) return;
    below->mNextCard = card->mNextCard;
  }
  card->mNextCard = nullptr;
  mTopCard->mNextCard = card;
  mTopCard = card;
}

void StackClass::Shuffle() {
  const int n = GetNumCards(kAllFaces);
  if (n < 2) return;
  std::vector<CardClass*> cards;
  cards.reserve(static_cast<size_t>(n));
  // Taking from the top removes one card at a time and leaves none linked to another; cards[0] is
  // the old top.
  while (CardClass* top = mTopCard) {
    RemoveCard(top);
    cards.push_back(top);
  }
  DeckClass* deck = gCardTable ? gCardTable->GetDeck() : nullptr;
  Random fallback(0);
  Random& rng = deck ? deck->mRandomGenerator : fallback;
  const int32_t dealNumber = gCardTable ? gCardTable->GetGameNumber() : 0;
  // Reseeding makes the result depend only on the pile's order and the deal number. It also
  // restarts the deck's generator, so the deck's later random put-backs continue from here.
  rng.Seed(static_cast<uint64_t>(static_cast<int64_t>(dealNumber)));
  for (int i = n - 1; i >= 1; --i) {
    const auto j = static_cast<int>(rng.InRange(0, i));
    if (j != i) std::swap(cards[static_cast<size_t>(i)], cards[static_cast<size_t>(j)]);
  }
  // The cards still name this pile, but RemoveCard no longer finds them in the chain and changes
  // nothing.
  for (CardClass* c : cards) AddCard(c);
}

void StackClass::Destroy() {
  // The next card is read before the link is cleared, or the walk would stop after one card.
  for (CardClass* c = mBottomCard; c;) {
    CardClass* next = c->mNextCard;
    c->mNextCard = nullptr;
    c->mStack = nullptr;
    c = next;
  }
  mBottomCard = nullptr;
  mTopCard = nullptr;
  mPlaceholder = nullptr;
}
