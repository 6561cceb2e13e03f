#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/CardClass.h"
#include "platform/Random.h"

// Every card of the game: 52 x mNumCardDecks cards in one array, dealt from
// mTopCardIndex downward and shuffled by the deal number.
//
// Ownership: the deck owns its cards (mDeck); piles, the dragged stack and other cards
// link them by raw pointers. Before the deck lets its cards go (Initialize again, or
// destruction) it clears every live pile that still links them (mBottomCard, mTopCard
// and, for the dragged stack, its run), so a table may replace its deck while piles
// still hold the old cards and then rebuild its piles without touching freed cards.
// Pointers the table keeps itself (a selected card) are the table's to clear.
class DeckClass {
 public:
  DeckClass(int numDecks, int size);
  ~DeckClass();
  DeckClass(const DeckClass&) = delete;
  DeckClass& operator=(const DeckClass&) = delete;

  // New cards, face down, in order: deck by deck, clubs, diamonds, hearts, spades, ace
  // to king; all undrawn.
  void Initialize(int numDecks, int size);
  // Every card face down and unlinked, then a seeded shuffle; all undrawn.
  void Shuffle(int32_t seed);
  CardClass* DrawCard();                   // nullptr when all are drawn
  CardClass* DrawCard(int rank, int suit);  // nullptr when no such card is undrawn
  void ChangeCardSize(int size);
  // Puts a drawn card back under the undrawn ones (drawn last).
  void PutCardOnBottom(CardClass* card);
  // Puts a drawn card back at a random place below the next card.
  void PutCardRandomIntoDeck(CardClass* card);
  // Clears every live pile that links a card of this deck.
  void DetachFromStacks();

  int Count() const { return static_cast<int>(mDeck.size()); }
  CardClass* Card(int index) const { return mDeck[static_cast<size_t>(index)].get(); }

  std::vector<std::unique_ptr<CardClass>> mDeck;
  int32_t mTopCardIndex = -1;
  int32_t mNumCardDecks = 0;
  Random mRandomGenerator;

 private:
  int IndexOf(const CardClass* card) const;
  void DropCards();
  // Cards of every live deck forget a pile that goes away.
  static void ForgetStackEverywhere(const StackClass* stack);
  static std::vector<DeckClass*>& LiveDecks();
  friend class StackClass;
};
