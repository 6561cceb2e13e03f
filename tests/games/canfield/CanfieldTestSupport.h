#pragma once
#include <gtest/gtest.h>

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

// A table with one game of the family dealt on it; Deal starts another without asking.
template <class Game>
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(const char* name) : mName(QString::fromUtf8(name)) {}
  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(mName, number));
    game = h.Game<Game>();
    ASSERT_NE(game, nullptr);
  }
  void Put(StackClass* pile, const char* names) { Arrange(h, pile, QString::fromLatin1(names)); }
  static QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
  // Whether a press on the card and a small drag lift it (the lowest card lifted), put back.
  const CardClass* Lifted(const CardClass* card) {
    const QPoint at = h.PointOnCard(card);
    h.Press(at);
    h.Drag(at + QPoint(2, 2));
    const CardClass* bottom = h.Table().mDragStack ? h.Table().mDragStack->mBottomCard : nullptr;
    h.Release(at + QPoint(2, 2));
    return bottom;
  }
  int Stats() { return h.Database().GetStats(mName).mWins; }

  QString mName;
  TableHarness h;
  Game* game = nullptr;
};

}  // namespace canfield_test
