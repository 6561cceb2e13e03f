#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/PlaceholderClass.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"
#include "tests/harness/TableHarness.h"

// Positions for the fan and Yukon tests that a deal cannot reach quickly.
namespace arrange {

// "10H" is rank 10 of hearts, face up; "[KC]" is face down.
struct Wanted {
  int rank = 0, suit = 0, face = kFaceUp;
};
inline Wanted Parse(QString text) {
  Wanted want;
  if (text.startsWith(QLatin1Char('['))) {
    want.face = kFaceDown;
    text = text.mid(1, text.size() - 2);
  }
  static const QStringList ranks = {{}, "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  want.rank = static_cast<int>(ranks.indexOf(text.left(text.size() - 1)));
  want.suit = static_cast<int>(QStringLiteral("CDHS").indexOf(text.right(1))) + 1;
  return want;
}

// Empties the table and lays the named cards on their piles, bottom first; every other
// card of the deck goes face down on `rest` (null: a pile off the table's own list is not
// wanted, so pass one of the game's piles).
inline void Cards(const std::vector<std::pair<StackClass*, QString>>& piles, StackClass* rest) {
  for (auto& stack : gTable->mStacks) stack->mBottomCard = stack->mTopCard = nullptr;
  DeckClass& deck = *gTable->mDeck;
  for (auto& card : deck.mDeck) {
    card->mNextCard = nullptr;
    card->SetStack(nullptr);
  }
  std::set<CardClass*> used;
  auto take = [&](const Wanted& want) -> CardClass* {
    for (auto& card : deck.mDeck)
      if (!used.count(card.get()) && card->mRank == want.rank && card->mSuit == want.suit) {
        used.insert(card.get());
        card->mFace = want.face;
        return card.get();
      }
    ADD_FAILURE() << "no card left for rank " << want.rank << " suit " << want.suit;
    return nullptr;
  };
  for (const auto& [pile, text] : piles)
    for (const QString& name : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) pile->AddCard(take(Parse(name)));
  for (auto& card : deck.mDeck)
    if (!used.count(card.get())) {
      card->mFace = kFaceDown;
      if (rest) rest->AddCard(card.get());
    }
  gTable->Draw(true);
}

// A whole suit from the Ace up to `last`, "AS 2S ... `last`S".
inline QString UpFromAce(QChar suit, int last = 13) {
  static const char* ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList names;
  for (int r = 1; r <= last; ++r) names << QString::fromLatin1(ranks[r]) + suit;
  return names.join(QLatin1Char(' '));
}

inline int PlaceholderKind(const StackClass* pile) { return pile->mPlaceholder ? pile->mPlaceholder->mPlaceholder : -1; }
inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

}  // namespace arrange
