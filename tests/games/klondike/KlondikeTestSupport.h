#pragma once
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <set>
#include <ostream>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "tests/harness/TableHarness.h"

// Test failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Helpers for the Klondike family's tests: finding cards by name and laying out a
// position directly where a deal would take long to reach it. The moves under test are
// then played through the harness's presses, drags and releases.
namespace klondike_test {

// The card of the table's deck named like "QS" or "10H" (face ignored); null for none.
inline CardClass* Card(const QString& name) {
  int rank = 0, suit = 0, face = 0;
  if (!gTable || !gTable->mDeck || !TableHarness::ParseCard(name, rank, suit, face)) return nullptr;
  for (const auto& card : gTable->mDeck->mDeck)
    if (card->mRank == rank && card->mSuit == suit) return card.get();
  return nullptr;
}

// Lays out a position (TableHarness::Arrange). Every card no pile names goes, face up and
// in rank order, onto the foundation of its suit (`bySuit[suit - 1]`, unless that pile is
// listed) when it ranks below every listed card of its suit, and face down onto `rest`
// otherwise. Then redraws.
inline void Arrange(const std::vector<std::pair<StackClass*, QString>>& piles, const std::array<StackClass*, 4>& bySuit,
                    StackClass* rest) {
  std::array<int, 5> lowest{14, 14, 14, 14, 14};
  std::set<const StackClass*> listedPiles;
  for (const auto& [pile, text] : piles) {
    listedPiles.insert(pile);
    for (const QString& name : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      int rank = 0, suit = 0, face = 0;
      if (TableHarness::ParseCard(name, rank, suit, face))
        lowest[static_cast<size_t>(suit)] = std::min(lowest[static_cast<size_t>(suit)], rank);
    }
  }
  const std::vector<CardClass*> left = TableHarness::Arrange(piles);
  for (int rank = 1; rank <= 13; ++rank)
    for (CardClass* card : left) {
      if (card->mRank != rank) continue;
      StackClass* foundation = bySuit[static_cast<size_t>(card->mSuit - 1)];
      const bool home = rank < lowest[static_cast<size_t>(card->mSuit)] && !listedPiles.count(foundation);
      card->mFace = home ? kFaceUp : kFaceDown;
      (home ? foundation : rest)->AddCard(card);
    }
  gTable->Draw(true);
}

inline int Count(const StackClass* pile) { return pile ? pile->GetNumCards(kAllFaces) : 0; }

// Stack IDs every game of the family gives its piles (Klondike Deal 3 adds the fan).
constexpr int kFoundation1 = 0;
constexpr int kTableau1 = 4;
constexpr int kStock = 11;
constexpr int kWaste = 12;
constexpr int kFan = 13;

// A game of the family on the harness's table, reached by stack ID.
struct Table {
  TableHarness& h;
  StackClass* Foundation(int n) const { return h.Pile(kFoundation1 + n - 1); }
  StackClass* Tableau(int n) const { return h.Pile(kTableau1 + n - 1); }
  StackClass* Stock() const { return h.Pile(kStock); }
  StackClass* Waste() const { return h.Pile(kWaste); }
  StackClass* Fan() const { return h.Pile(kFan); }
  std::array<StackClass*, 4> Foundations() const { return {Foundation(1), Foundation(2), Foundation(3), Foundation(4)}; }
  // Lays out a position with the foundations by suit (clubs first) and the rest in the stock.
  void Arrange(const std::vector<std::pair<StackClass*, QString>>& piles) const {
    klondike_test::Arrange(piles, Foundations(), Stock());
  }
  int Score() const { return h.Game()->mScore->GetScore(); }
  int Moves() const { return h.Game()->mMoves->GetMoves(); }
  size_t UndoEntries() const { return h.Game()->mUndo.size(); }
  // Presses on the card and drags it a little, so that the table lifts what the press
  // selected; returns how many cards were lifted and puts them back where they were.
  int Lift(CardClass* card) const {
    const QPoint p = h.PointOnCard(card);
    h.Press(p);
    h.Drag(p + QPoint(3, 3));
    const int lifted = h.Table().mDragStack ? h.Table().mDragStack->GetNumCards(kAllFaces) : 0;
    h.Drag(p);
    h.Release(p);
    return lifted;
  }
};

}  // namespace klondike_test
