#pragma once
#include <QString>
#include <QStringList>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/PlaceholderClass.h"
#include "cards/StackClass.h"
#include "tests/harness/TableHarness.h"

// Position building for the Canfield family's tests: cards are moved between piles
// directly, so a test can reach a position the deal would take long to give.
namespace canfield_test {

// The card of that name ("QH", "10S"); `copy` picks among the decks.
inline CardClass* FindCard(TableHarness& h, const QString& name, int copy = 0) {
  DeckClass& deck = *h.Table().mDeck;
  for (int i = 0; i < deck.Count(); ++i) {
    CardClass* card = deck.Card(i);
    QString n = TableHarness::CardName(card);
    n.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (n == name && copy-- == 0) return card;
  }
  return nullptr;
}

// Moves this one card (not those lying on it) onto the pile with the given face.
inline void PutOn(StackClass* pile, CardClass* card, int face = kFaceUp) {
  StackClass* from = card->GetStack();
  CardClass* above = card->mNextCard;
  if (from) from->RemoveCard(card);
  card->mNextCard = nullptr;
  if (from && above) from->AddCard(above);
  card->mFace = face;
  pile->AddCard(card);
}

// Puts the named cards on the pile in order ("[KC]" face down), taking for each name the
// first copy not already on that pile.
inline void Arrange(TableHarness& h, StackClass* pile, const QString& names) {
  for (QString name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const bool down = name.startsWith(QLatin1Char('['));
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    CardClass* card = nullptr;
    for (int copy = 0; (card = FindCard(h, name, copy)) && card->GetStack() == pile; ++copy) {
    }
    if (card) PutOn(pile, card, down ? kFaceDown : kFaceUp);
  }
}

// Moves every card of the piles onto `dump`, face down.
inline void Clear(std::initializer_list<StackClass*> piles, StackClass* dump) {
  for (StackClass* pile : piles)
    while (CardClass* top = pile->mTopCard) PutOn(dump, top, kFaceDown);
}

inline int PlaceholderKind(const StackClass* pile) { return pile->mPlaceholder ? pile->mPlaceholder->mPlaceholder : -1; }

inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

}  // namespace canfield_test
