#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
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

// The same, the cards left over put on `dump` (not among the listed piles) with the club
// of rank `capRank` last, so that the card showing there is one the test chose.
inline void ArrangeOnto(TableHarness& h, const std::vector<std::pair<StackClass*, QString>>& piles,
                        StackClass* dump, int capRank) {
  std::vector<CardClass*> rest = Arrange(h, piles);
  CardClass* cap = nullptr;
  for (CardClass* c : rest)
    if (!cap && c->mRank == capRank && c->mSuit == 1) cap = c;
  for (CardClass* c : rest)
    if (c != cap) dump->AddCard(c);
  if (cap) dump->AddCard(cap);
}

// The thirteen cards of a suit ("S") from a rank on, up (step 1) or down (-1), King and
// Ace neighbours, as the text of a pile.
inline QString SuitFrom(int rank, const char* suit, int step = 1) {
  static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList cards;
  for (int k = 0; k < 13; ++k)
    cards << QString::fromLatin1(ranks[((rank - 1 + step * k) % 13 + 13) % 13]) + QString::fromLatin1(suit);
  return cards.join(QLatin1Char(' '));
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

// What the player sees of a position: each pile's cards, empty picture and help text.
inline QString ShownText(TableHarness& h) {
  QStringList lines;
  for (const auto& s : h.Table().mStacks)
    lines << TableHarness::PileText(s.get()) + QStringLiteral(" | ") +
                 QString::number(TableHarness::PlaceholderShown(s.get())) + QStringLiteral(" | ") + s->mHelpText;
  return lines.join(QLatin1Char('\n'));
}

// A game dealt under `deal` and played by `play` on one table, then saved; the next
// harness over the same preferences loads it instead of dealing, and it must come back
// as it was left (cards, empty pictures, help texts, counters, undo list), its undo list
// leading back to the deal. Two games cannot share the table at once, hence two harnesses.
inline void ExpectSavedGameComesBack(const QString& name, int deal, const std::function<void(TableHarness&)>& play) {
  QTemporaryDir dir;
  QString dealt, left;
  int moves = 0, score = 0, extra = 0;
  size_t undos = 0;
  {
    TableHarness a(700, 500, dir.path());
    ASSERT_TRUE(a.NewGame(name, deal));
    dealt = ShownText(a);
    play(a);
    ASSERT_FALSE(a.Game()->mUndo.empty()) << "nothing was played";
    left = ShownText(a);
    moves = a.Game()->mMoves->GetMoves();
    score = a.Game()->mScore->GetScore();
    extra = a.Game()->mExtraData;
    undos = a.Game()->mUndo.size();
    a.Table().SaveGame();
  }
  TableHarness b(700, 500, dir.path());
  ASSERT_TRUE(b.NewGame(name, 0));
  EXPECT_EQ(b.Game()->mGameNumber, deal);
  EXPECT_EQ(ShownText(b), left);
  EXPECT_EQ(b.Game()->mMoves->GetMoves(), moves);
  EXPECT_EQ(b.Game()->mScore->GetScore(), score);
  EXPECT_EQ(b.Game()->mExtraData, extra);
  ASSERT_EQ(b.Game()->mUndo.size(), undos);
  while (!b.Game()->mUndo.empty()) b.Table().GameUndo();
  EXPECT_EQ(ShownText(b), dealt);
}

// One game on the table, dealt by number, with its piles by role and its counters.
template <class Game>
class OneGameTest : public ::testing::Test {
 protected:
  explicit OneGameTest(QString name) : mName(std::move(name)) {}
  void Deal(int number) {
    ASSERT_TRUE(h.NewGame(mName, number));
    g = h.Game<Game>();
    ASSERT_NE(g, nullptr);
  }
  StackClass* F(size_t k) const { return g->Foundations()[k]; }
  StackClass* T(size_t k) const { return g->Tableau()[k]; }
  StackClass* C(size_t k) const { return g->Cells()[k]; }
  int Moves() const { return g->mMoves->GetMoves(); }
  int Score() const { return g->mScore->GetScore(); }
  size_t Undos() const { return g->mUndo.size(); }
  // The deal of `number` is not the next number's, and it comes back alike.
  void ExpectTheNumberNamesTheDeal(int number) {
    Deal(number);
    const QString dealt = h.TableText();
    Deal(number + 1);
    EXPECT_NE(h.TableText(), dealt);
    Deal(number);
    EXPECT_EQ(h.TableText(), dealt);
  }

  // The last move won: counted once with one congratulation, and nothing moves after.
  void ExpectWonOnce(int winsBefore = 0) {
    EXPECT_TRUE(g->mWon);
    EXPECT_EQ(h.Database().GetStats(mName).mWins, winsBefore + 1);
    ASSERT_FALSE(h.Dialogs().empty());
    EXPECT_TRUE(h.Dialogs().back().message.startsWith(QStringLiteral("You won")));
    const size_t dialogs = h.Dialogs().size();
    h.Table().GameAutoPlay();
    EXPECT_EQ(h.Database().GetStats(mName).mWins, winsBefore + 1);
    EXPECT_EQ(h.Dialogs().size(), dialogs);
  }

  TableHarness h;
  Game* g = nullptr;
  QString mName;
};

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
