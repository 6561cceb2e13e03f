#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/fortythieves/FortyThievesFamily.h"
#include "tests/harness/TableHarness.h"

// Readable names for parameterised cases.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

// Helpers for the Forty Thieves family's tests: laying out a position directly where a
// deal would take long to reach it, and reading the table. The moves under test are
// played through the harness's presses, drags, releases and double clicks.
namespace ftt {

using Game = FortyThievesFamilyGame;

inline const QString kFortyThieves = QStringLiteral("Forty Thieves");
inline const QString kJosephine = QStringLiteral("Josephine");
inline const QString kIndian = QStringLiteral("Indian");
inline const QString kEmporer = QStringLiteral("Emporer");
inline const QString kDieppe = QStringLiteral("Dieppe");

// "10H" -> rank 10, suit 3; "[KC]" is face down.
struct CardSpec {
  int rank = 0, suit = 0, face = kFaceUp;
};
inline CardSpec ParseCard(QString text) {
  CardSpec parsed;
  if (text.startsWith(QLatin1Char('['))) {
    parsed.face = kFaceDown;
    text = text.mid(1, text.size() - 2);
  }
  static const char* ranks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const QString rank = text.left(text.size() - 1);
  for (int r = 1; r <= 13; ++r)
    if (rank == QLatin1String(ranks[r])) parsed.rank = r;
  parsed.suit = static_cast<int>(QStringLiteral("CDHS").indexOf(text.right(1))) + 1;
  return parsed;
}

// The suit that foundation k (0..7) holds in an arranged position, as Dieppe deals them.
inline int FoundationSuit(size_t k) {
  static const int suits[] = {4, 3, 1, 2};
  return suits[k % 4];
}

// Lays out a position. Each listed pile holds exactly the named cards, bottom first
// ("9S 8H [7C]": bracketed cards face down), taken from the deck's copies not yet
// placed. Every other card goes face down onto the stock, or with `home` face up in rank
// order onto the foundations of its suit (by FoundationSuit, the first copy onto
// foundation1..4 and the second onto foundation5..8): meant for positions in which only
// the highest cards are left to play. Then redraws.
inline void Arrange(Game& game, const std::vector<std::pair<StackClass*, QString>>& piles, bool home = false) {
  for (auto& stack : gTable->mStacks) stack->mBottomCard = stack->mTopCard = nullptr;
  DeckClass& deck = *gTable->mDeck;
  for (auto& card : deck.mDeck) {
    card->mNextCard = nullptr;
    card->SetStack(nullptr);
  }
  std::set<CardClass*> used;
  auto take = [&](int rank, int suit) -> CardClass* {
    for (auto& card : deck.mDeck)
      if (!used.count(card.get()) && card->mRank == rank && card->mSuit == suit) {
        used.insert(card.get());
        return card.get();
      }
    return nullptr;
  };
  for (const auto& [pile, text] : piles)
    for (const QString& name : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const CardSpec parsed = ParseCard(name);
      CardClass* card = take(parsed.rank, parsed.suit);
      if (!card) {
        ADD_FAILURE() << "no card left for " << name.toStdString();
        continue;
      }
      card->mFace = parsed.face;
      pile->AddCard(card);
    }
  if (home) {
    const auto foundations = game.Foundations();
    for (int rank = 1; rank <= 13; ++rank)
      for (size_t k = 0; k < foundations.size(); ++k)
        if (CardClass* card = take(rank, FoundationSuit(k))) {
          card->mFace = kFaceUp;
          foundations[k]->AddCard(card);
        }
  }
  for (auto& card : deck.mDeck)
    if (!used.count(card.get())) {
      card->mFace = kFaceDown;
      game.stock->AddCard(card.get());
    }
  gTable->Draw(true);
}

inline int Count(const StackClass* pile) { return pile ? pile->GetNumCards(kAllFaces) : 0; }
inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Score(const TableHarness& h) { return h.Game()->mScore->GetScore(); }
inline int Moves(const TableHarness& h) { return h.Game()->mMoves->GetMoves(); }
inline size_t UndoEntries(const TableHarness& h) { return h.Game()->mUndo.size(); }

// How many cards a press on `card` and a small drag straight down lift (0: none). The
// release puts them back, as no other pile lies under them there.
inline int Lift(TableHarness& h, CardClass* card) {
  const QPoint p = h.PointOnCard(card);
  h.Press(p);
  h.Drag(p + QPoint(0, 3));
  const int lifted = h.Table().mDragStack ? h.Table().mDragStack->GetNumCards(kAllFaces) : 0;
  h.Release(p + QPoint(0, 3));
  return lifted;
}

}  // namespace ftt
