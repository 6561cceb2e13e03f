#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "tests/harness/TableHarness.h"

// Positions for the golf family's tests: cards are moved between piles by hand, so a
// test reaches in a few lines a position the deal would take long to give; the moves
// under test are then made with presses, drags and double clicks through the table.
namespace golf_test {

inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

// The name of a card without the brackets of a face-down one.
inline QString Plain(const CardClass* card) {
  QString name = TableHarness::CardName(card);
  return name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

// Takes this one card off its pile (the cards on it close up) and lays it on `pile`.
inline void PutOn(StackClass* pile, CardClass* card, int face) { TableHarness::PutOn(pile, card, face); }

// Sets piles to the named cards, bottom first ("[KC]" face down; "" empty). Every card
// those piles held goes face down onto `dump` first; each name then takes a copy that is
// not on a pile set here (with two decks, the other copy once one is used).
inline void Lay(TableHarness& h, StackClass* dump, std::vector<std::pair<StackClass*, const char*>> piles) {
  std::vector<const CardClass*> used;
  for (auto& [pile, names] : piles)
    while (CardClass* top = pile->mTopCard) PutOn(dump, top, kFaceDown);
  for (auto& [pile, names] : piles) {
    for (const QString& name : QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      int rank = 0, suit = 0, face = kFaceUp;
      TableHarness::ParseCard(name, rank, suit, face);
      DeckClass& deck = *h.Table().mDeck;
      for (int i = 0; i < deck.Count(); ++i) {
        CardClass* card = deck.Card(i);
        if (card->mRank != rank || card->mSuit != suit || std::find(used.begin(), used.end(), card) != used.end())
          continue;
        used.push_back(card);
        PutOn(pile, card, face);
        break;
      }
    }
  }
}

// Lays the first copy of the named card face up on top of the pile.
inline void Raise(TableHarness& h, StackClass* pile, const char* name) {
  DeckClass& deck = *h.Table().mDeck;
  for (int i = 0; i < deck.Count(); ++i)
    if (Plain(deck.Card(i)) == QString::fromLatin1(name)) return PutOn(pile, deck.Card(i), kFaceUp);
}

// The cards of a fresh deck shuffled with the deal number, in the order they are drawn.
inline QStringList DrawOrder(int numDecks, int deal) {
  DeckClass deck(numDecks, 2);
  deck.Shuffle(deal);
  QStringList names;
  while (const CardClass* card = deck.DrawCard()) names << Plain(card);
  return names;
}

// The table's piles, for walking every pile of a game.
inline std::vector<StackClass*> AllPiles(TableHarness& h) {
  std::vector<StackClass*> piles;
  for (auto& pile : h.Table().mStacks) piles.push_back(pile.get());
  return piles;
}

// A table with one game of the family on it.
class GolfTest : public ::testing::Test {
 protected:
  // Starts a new deal of the game, the one in progress settled without a question.
  template <class Game>
  Game* Deal(const char* name, int number) {
    if (h.Game()) h.Game()->mStarted = false;
    mName = QString::fromUtf8(name);
    if (!h.NewGame(mName, number)) return nullptr;
    return h.Game<Game>();
  }
  void Click(const StackClass* pile) { h.Click(h.PointOnPile(pile)); }
  void Click(const CardClass* card) { h.Click(h.PointOnCard(card)); }
  size_t Undos() const { return h.Game()->mUndo.size(); }
  int Score() const { return h.Game()->mScore->GetScore(); }
  int Moves() const { return h.Game()->mMoves->GetMoves(); }
  int Wins() { return h.Database().GetStats(mName).mWins; }

  QString mName;
  TableHarness h{780, 520};
};

}  // namespace golf_test
