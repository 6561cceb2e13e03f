/*
 * Builds, shuffles and deals the cards from one array that mTopCardIndex splits in two: slots 0 up
 * to it are undrawn, the slots above it are drawn. Drawing lowers the index; a put-back rotates a
 * card across the border and raises it. Live decks stand in a static list, so that a pile or deck
 * that goes away can have the raw links to it cleared first.
 */
#include "cards/DeckClass.h"

#include <algorithm>
#include <unordered_set>

#include "cards/StackClass.h"

std::vector<DeckClass*>& DeckClass::LiveDecks() {
  static std::vector<DeckClass*> decks;
  return decks;
}

DeckClass::DeckClass(int numDecks, int size) {
  LiveDecks().push_back(this);
  Initialize(numDecks, size);
}

DeckClass::~DeckClass() {
  DropCards();
  auto& live = LiveDecks();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void DeckClass::ForgetStackEverywhere(const StackClass* stack) {
  for (DeckClass* deck : LiveDecks())
    for (auto& card : deck->mDeck)
      if (card->mStack == stack) card->mStack = nullptr;
}

void DeckClass::DetachFromStacks() {
  if (mDeck.empty()) return;
  std::unordered_set<const CardClass*> ours;
  ours.reserve(mDeck.size());
  for (auto& card : mDeck) ours.insert(card.get());
  for (StackClass* stack : StackClass::LiveStacks()) {
    if (ours.count(stack->mBottomCard) || ours.count(stack->mTopCard)) {
      stack->mBottomCard = nullptr;
      stack->mTopCard = nullptr;
    }
  }
  // A card of another deck may lie directly under one of ours, so its upward link has to go as
  // well.
  for (DeckClass* other : LiveDecks())
    if (other != this)
      for (auto& card : other->mDeck)
        if (ours.count(card->mNextCard)) card->mNextCard = nullptr;
}

void DeckClass::DropCards() {
  DetachFromStacks();
  mDeck.clear();
}

void DeckClass::Initialize(int numDecks, int size) {
  DropCards();
  mNumCardDecks = numDecks;
  // Clamped because a negative count would become a huge size_t; with 0 or less the loops add
  // nothing and mTopCardIndex ends at -1.
  mDeck.reserve(static_cast<size_t>(std::max(numDecks, 0)) * 52);
  for (int d = 0; d < numDecks; ++d)
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank) {
        auto card = std::make_unique<CardClass>(rank, suit, size);
        card->mFace = kFaceDown;
        mDeck.push_back(std::move(card));
      }
  mTopCardIndex = Count() - 1;
}

void DeckClass::Shuffle(int32_t seed) {
  for (auto& card : mDeck) {
    card->mFace = kFaceDown;
    card->mNextCard = nullptr;
  }
  mRandomGenerator.Seed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
  // The swaps start from the order mDeck has now, so a seed repeats a deal only from the same
  // starting order.
  for (int top = Count() - 1; top > 0; --top) {
    const auto j = static_cast<size_t>(mRandomGenerator.InRange(0, top));
    if (j != static_cast<size_t>(top)) std::swap(mDeck[j], mDeck[static_cast<size_t>(top)]);
  }
  mTopCardIndex = Count() - 1;
}

CardClass* DeckClass::DrawCard() {
  if (mTopCardIndex < 0) return nullptr;
  return mDeck[static_cast<size_t>(mTopCardIndex--)].get();
}

CardClass* DeckClass::DrawCard(int rank, int suit) {
  // Searching from the top finds the twin that would be dealt first. With mTopCardIndex 5 and a
  // match at 2, the cards at 3..5 move to 2..4, the match lands in slot 5 and the index becomes 4,
  // which makes that slot a drawn one.
  for (int i = mTopCardIndex; i >= 0; --i) {
    CardClass* card = mDeck[static_cast<size_t>(i)].get();
    if (card->mRank != rank || card->mSuit != suit) continue;
    // Into the next card's place, the cards above it moving down one.
    std::rotate(mDeck.begin() + i, mDeck.begin() + i + 1, mDeck.begin() + mTopCardIndex + 1);
    --mTopCardIndex;
    return card;
  }
  return nullptr;
}

void DeckClass::ChangeCardSize(int size) {
  for (auto& card : mDeck) card->SetPicture(card->mRank, card->mSuit, size);
}

int DeckClass::IndexOf(const CardClass* card) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (mDeck[static_cast<size_t>(i)].get() == card) return i;
  return -1;
}

// Both put-backs take only a card already drawn, found by identity: matching rank and
// suit could pick a twin or an undrawn card and deal one card twice.
void DeckClass::PutCardOnBottom(CardClass* card) {
  if (mTopCardIndex < 0) return;
  const int i = IndexOf(card);
  // Also turns away a card of another deck or null: IndexOf gives -1, below any index that passed
  // the first test.
  if (i <= mTopCardIndex) return;
  // With mTopCardIndex 3 and the card at 7, it goes to slot 0, slots 0..6 move to 1..7, and the
  // border follows to 4.
  std::rotate(mDeck.begin(), mDeck.begin() + i, mDeck.begin() + i + 1);
  ++mTopCardIndex;
}

void DeckClass::PutCardRandomIntoDeck(CardClass* card) {
  if (mTopCardIndex < 0) return;
  const int i = IndexOf(card);
  if (i <= mTopCardIndex) return;
  const int j = mTopCardIndex > 0 ? static_cast<int>(mRandomGenerator.LessThan(mTopCardIndex)) : 0;
  std::rotate(mDeck.begin() + j, mDeck.begin() + i, mDeck.begin() + i + 1);
  ++mTopCardIndex;
}
