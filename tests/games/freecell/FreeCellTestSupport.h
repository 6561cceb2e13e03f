#pragma once
#include <QString>
#include <QStringList>
#include <ostream>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/TableClass.h"
#include "tests/harness/TableHarness.h"

// Test names and failures show game names as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace fctest {

using Piles = std::vector<StackClass*>;

// Lays out a position by hand: every pile emptied, then each listed pile given its cards
// ("KS QH 5D", bottom first, all face up). The cards left over are returned in suit
// order, Ace to King within a suit, for the caller to put somewhere.
inline std::vector<CardClass*> Arrange(TableHarness& h, const std::vector<std::pair<StackClass*, QString>>& piles) {
  TableClass& table = h.Table();
  for (auto& s : table.mStacks) s->mBottomCard = s->mTopCard = nullptr;
  DeckClass& deck = *table.mDeck;
  for (int i = 0; i < deck.Count(); ++i) {
    CardClass* c = deck.Card(i);
    c->mNextCard = nullptr;
    c->SetStack(nullptr);
    c->mFace = kFaceUp;
  }
  std::set<CardClass*> used;
  auto take = [&](const QString& name) -> CardClass* {
    for (int i = 0; i < deck.Count(); ++i) {
      CardClass* c = deck.Card(i);
      if (!used.count(c) && TableHarness::CardName(c) == name) {
        used.insert(c);
        return c;
      }
    }
    ADD_FAILURE() << "no card " << name.toStdString() << " left";
    return nullptr;
  };
  for (const auto& [pile, text] : piles)
    for (const QString& name : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      if (CardClass* c = take(name)) pile->AddCard(c);
  std::vector<CardClass*> rest;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank)
      for (int i = 0; i < deck.Count(); ++i) {
        CardClass* c = deck.Card(i);
        if (!used.count(c) && c->mSuit == suit && c->mRank == rank) rest.push_back(c);
      }
  if (GameClass* game = h.Game()) game->mUndo.clear();
  return rest;
}

inline CardClass* Top(const StackClass* pile) { return pile ? pile->mTopCard : nullptr; }

// The card `fromTop` places below the pile's top card (0 is the top card).
inline CardClass* FromTop(const StackClass* pile, int fromTop) {
  const auto cards = TableHarness::Cards(pile);
  const int i = static_cast<int>(cards.size()) - 1 - fromTop;
  return i >= 0 ? cards[static_cast<size_t>(i)] : nullptr;
}

inline int DraggedCount(TableHarness& h) {
  return h.Table().mDragStack ? h.Table().mDragStack->GetNumCards(kAllFaces) : 0;
}

// A point on the table that no pile reaches.
inline QPoint Nowhere(TableHarness& h) { return {h.Table().Width() - 2, h.Table().Height() - 2}; }

// Presses on the card and drags: how many cards the table lifted. They are let go where
// no pile lies, so they go back.
inline int LiftCount(TableHarness& h, CardClass* card) {
  const QPoint p = h.PointOnCard(card);
  h.Press(p);
  h.Drag(p + QPoint(3, 3));
  const int n = DraggedCount(h);
  h.Drag(Nowhere(h));
  h.Release(Nowhere(h));
  return n;
}

}  // namespace fctest
