#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <array>
#include <set>
#include <span>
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
#include "games/common/PatienceGame.h"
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
// in rank order, onto a foundation of its suit (unless that pile is listed) when it ranks
// below every listed card of its suit, and face down onto `rest` otherwise. Foundation n
// (from 0) builds suit n % 4 + 1, clubs first, so with two packs the fifth foundation
// takes the second clubs. Then redraws.
inline void Arrange(const std::vector<std::pair<StackClass*, QString>>& piles, std::span<StackClass* const> foundations,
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
  auto homeFor = [&](const CardClass* card) -> StackClass* {
    if (card->mRank >= lowest[static_cast<size_t>(card->mSuit)]) return nullptr;
    for (size_t k = static_cast<size_t>(card->mSuit - 1); k < foundations.size(); k += 4)
      if (!listedPiles.count(foundations[k]) && foundations[k]->GetNumCards(kAllFaces) == card->mRank - 1)
        return foundations[k];
    return nullptr;
  };
  const std::vector<CardClass*> left = TableHarness::Arrange(piles);
  for (int rank = 1; rank <= 13; ++rank)
    for (CardClass* card : left) {
      if (card->mRank != rank) continue;
      StackClass* home = homeFor(card);
      card->mFace = home ? kFaceUp : kFaceDown;
      (home ? home : rest)->AddCard(card);
    }
  gTable->Draw(true);
}

// The card of that name lying on the pile (face ignored), the uppermost of two; null for
// none. With two packs a name alone does not tell the copies apart.
inline CardClass* CardOn(const StackClass* pile, const QString& name) {
  int rank = 0, suit = 0, face = 0;
  if (!pile || !TableHarness::ParseCard(name, rank, suit, face)) return nullptr;
  CardClass* found = nullptr;
  for (CardClass* c = pile->mBottomCard; c; c = c->mNextCard)
    if (c->mRank == rank && c->mSuit == suit) found = c;
  return found;
}

// What a pile shows when empty, and the help text the status line shows over it.
struct PileLooks {
  StackClass* pile;
  int kind;
  const char* help;
  void Check(TableHarness& h) const {
    EXPECT_EQ(TableHarness::PlaceholderShown(pile), kind) << help;
    h.Move(h.PointOnPile(pile));
    EXPECT_EQ(h.Window().mStackText, QString::fromUtf8(help));
  }
};

// The deal number alone fixes the deal: dealt again, the same table; another number,
// another table. Leaves deal 2 on the table.
inline void ExpectDealFollowsItsNumber(TableHarness& h, const QString& game) {
  ASSERT_TRUE(h.NewGame(game, 1));
  const QString first = h.TableText();
  ASSERT_TRUE(h.NewGame(game, 1));
  EXPECT_EQ(h.TableText(), first);
  ASSERT_TRUE(h.NewGame(game, 2));
  EXPECT_NE(h.TableText(), first);
}

inline int Count(const StackClass* pile) { return pile ? pile->GetNumCards(kAllFaces) : 0; }

// Klondike Deal 3's fan, laid over the waste pile.
constexpr int kFan = 13;

// A game of the family on the harness's table, its piles reached by role.
struct Table {
  TableHarness& h;
  PatienceGame* Game() const { return h.Game<PatienceGame>(); }
  StackClass* Foundation(int n) const { return Game()->Foundations()[static_cast<size_t>(n - 1)]; }
  StackClass* Tableau(int n) const { return Game()->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* Stock() const { return Game()->Stock(); }
  StackClass* Waste() const { return Game()->Waste(); }
  StackClass* Fan() const { return h.Pile(kFan); }
  const std::vector<StackClass*>& Foundations() const { return Game()->Foundations(); }
  // Lays out a position with the foundations by suit (clubs first) and the rest in the
  // stock, or in the last column of a game without one.
  void Arrange(const std::vector<std::pair<StackClass*, QString>>& piles) const {
    klondike_test::Arrange(piles, Foundations(), Stock() ? Stock() : Game()->Tableau().back());
  }
  int Score() const { return h.Game()->mScore->GetScore(); }
  // Plays a move and takes it back: one undo step, and the same table, score and moves
  // as before, the stock's count shown again.
  void ExpectUndoneInOneStep(const std::function<void()>& play, const char* what) const {
    const QString table = h.TableText();
    const int score = Score(), moves = Moves();
    const size_t entries = UndoEntries();
    play();
    EXPECT_NE(h.TableText(), table) << what;
    EXPECT_EQ(UndoEntries(), entries + 1) << what;
    h.Table().GameUndo();
    EXPECT_EQ(h.TableText(), table) << what;
    EXPECT_EQ(Score(), score) << what;
    EXPECT_EQ(Moves(), moves) << what;
    EXPECT_EQ(UndoEntries(), entries) << what;
    if (Stock()) {
      EXPECT_EQ(h.Window().mStockText, QString::number(Count(Stock()))) << what;
    }
  }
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

// Deals the game, plays on it, saves it and opens the game again on a new table: the
// same position, stock count, score, moves, deal number and undo list come back.
inline void ExpectSavedGameComesBack(const QString& game, int32_t deal,
                                     const std::function<void(TableHarness&, const Table&)>& play) {
  QTemporaryDir folder;
  QString table, stockText;
  int score = 0, moves = 0;
  size_t undo = 0;
  {
    TableHarness first(700, 500, folder.path());
    const Table ft{first};
    ASSERT_TRUE(first.NewGame(game, deal));
    play(first, ft);
    first.Table().SaveGame();
    table = first.TableText();
    stockText = first.Window().mStockText;
    score = ft.Score();
    moves = ft.Moves();
    undo = ft.UndoEntries();
  }
  TableHarness second(700, 500, folder.path());
  const Table st{second};
  ASSERT_TRUE(second.NewGame(game, 0));
  EXPECT_EQ(second.TableText(), table);
  EXPECT_EQ(second.Window().mStockText, stockText);
  EXPECT_EQ(second.Game()->mGameNumber, deal);
  EXPECT_EQ(st.Score(), score);
  EXPECT_EQ(st.Moves(), moves);
  ASSERT_EQ(st.UndoEntries(), undo);
  ASSERT_GT(undo, 0u);
  second.Table().GameUndo();
  EXPECT_NE(second.TableText(), table);
}

}  // namespace klondike_test
