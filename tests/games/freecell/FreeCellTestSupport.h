#pragma once
#include <QString>
#include <QStringList>
#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/TableClass.h"
#include "games/freecell/FreeCellGame.h"
#include "tests/harness/TableHarness.h"
#include <gtest/gtest.h>

// Test names and failures show game names as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace fctest {

using Piles = std::vector<StackClass*>;

// Lays out a position (TableHarness::Arrange) with no moves or undo entries yet. The
// cards left over are returned face up in suit order, Ace to King within a suit, for the
// caller to put somewhere.
inline std::vector<CardClass*> Arrange(TableHarness& h, const std::vector<std::pair<StackClass*, QString>>& piles) {
  std::vector<CardClass*> rest = TableHarness::Arrange(piles);
  for (CardClass* c : rest) c->mFace = kFaceUp;
  std::stable_sort(rest.begin(), rest.end(), [](const CardClass* a, const CardClass* b) {
    return std::pair(a->mSuit, a->mRank) < std::pair(b->mSuit, b->mRank);
  });
  if (GameClass* game = h.Game()) {
    game->mUndo.clear();
    game->mMoves->SetMoves(0);
  }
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

// The four games with one row of foundations, columns and cells, seen alike.
inline const QString kFreeCell = QStringLiteral("Free Cell");
inline const QString kBakersGame = QStringLiteral("Baker’s Game");
inline const QString kBakersEleven = QStringLiteral("Baker’s Eleven");
inline const QString kEightOff = QStringLiteral("Eight Off");

struct View {
  Piles f, t, r;
};

inline View ViewOf(GameClass* g) {
  if (auto* x = dynamic_cast<FreeCellGame*>(g)) return {x->Foundations(), x->Tableau(), x->Cells()};
  ADD_FAILURE() << "not a free-cell game";
  return {};
}

// A run of four, each card one below the last, that this game lets move together.
inline QString RunOfFour(const QString& game) {
  return game == kFreeCell ? QStringLiteral("KS QH JC 10D") : QStringLiteral("KS QS JS 10S");
}

class FamilyFixture : public ::testing::TestWithParam<QString> {
 protected:
  void SetUp() override { Deal(7); }
  void Deal(int number) {
    ASSERT_TRUE(h.NewGame(GetParam(), number));
    v = ViewOf(h.Game());
  }
  // Refreshes the piles after the table rebuilt them (undo, restart, load).
  void Refresh() { v = ViewOf(h.Game()); }
  // The listed piles as given; every other column and cell holds one card that cannot
  // go up (a six to a ten), so nothing is free unless listed empty; the rest of the deck
  // lies on the last unlisted column, a spade on top.
  void ArrangeFull(std::vector<std::pair<StackClass*, QString>> piles) {
    QStringList mentioned;
    for (const auto& e : piles) mentioned << e.second.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList fillers;
    for (const char* suit : {"H", "D", "C", "S"})
      for (const char* rank : {"6", "7", "8", "9", "10"}) {
        const QString name = QString::fromLatin1(rank) + QString::fromLatin1(suit);
        if (!mentioned.contains(name)) fillers << name;
      }
    auto listed = [&](StackClass* p) {
      for (const auto& e : piles)
        if (e.first == p) return true;
      return false;
    };
    StackClass* dump = nullptr;
    for (StackClass* p : v.t)
      if (!listed(p)) dump = p;
    ASSERT_NE(dump, nullptr);
    for (const Piles* group : {&v.t, &v.r})
      for (StackClass* p : *group)
        if (!listed(p) && p != dump) piles.push_back({p, fillers.takeFirst()});
    for (CardClass* c : Arrange(h, piles)) dump->AddCard(c);
  }
  int Moves() { return h.Game()->mMoves->GetMoves(); }
  int Score() { return h.Game()->mScore->GetScore(); }
  size_t Undos() { return h.Game()->mUndo.size(); }

  TableHarness h;
  View v;
};

// Names a parameterised test after its game.
inline std::string GameTestName(const ::testing::TestParamInfo<QString>& info) {
  QString n = info.param;
  n.remove(QChar(0x2019)).remove(QLatin1Char(' '));
  return n.toStdString();
}

}  // namespace fctest
