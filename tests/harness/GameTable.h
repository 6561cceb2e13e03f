#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/common/PatienceGame.h"
#include "tests/harness/TableHarness.h"

// Failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// One game on the harness's table for the tests of a family built on PatienceGame: piles
// by role, a position laid out from text, and the moves under test played through the
// table's presses, drags and double clicks.
namespace game_test {

inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

// `count` cards of one suit ("S", "H", ...) from rank `from`, each a rank higher (or
// lower, with step -1; two higher, with step 2) than the one before, King and Ace next to
// each other: "9S 10S".
inline QString Sequence(const char* suit, int from, int count, int step = 1) {
  static const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QStringList names;
  for (int k = 0, rank = from; k < count; ++k, rank = ((rank - 1 + step) % 13 + 13) % 13 + 1)
    names << QString::fromLatin1(ranks[rank - 1]) + QString::fromLatin1(suit);
  return names.join(QLatin1Char(' '));
}

class GameTable {
 public:
  // Deals a new game; the game in progress is dropped without a question.
  void Deal(const QString& name, int number = 1) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(name, number));
    game = h.Game<PatienceGame>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* T(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* F(int n) const { return game->Foundations()[static_cast<size_t>(n - 1)]; }
  StackClass* Stock() const { return game->Stock(); }
  StackClass* Waste() const { return game->Waste(); }

  // Lays out a position: the listed piles get their cards (bottom first, "[KC]" face
  // down), every other pile is emptied and the cards no pile names go face down onto the
  // stock.
  // `stockTop` names the stock's top cards, bottom first.
  void Lay(const std::vector<std::pair<StackClass*, QString>>& piles, const QString& stockTop = {}) {
    std::vector<CardClass*> rest = TableHarness::Arrange(piles);
    std::vector<CardClass*> top;
    for (const QString& name : stockTop.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      int rank = 0, suit = 0, face = 0;
      ASSERT_TRUE(TableHarness::ParseCard(name, rank, suit, face));
      auto it = std::find_if(rest.begin(), rest.end(), [&](const CardClass* c) { return c && c->mRank == rank && c->mSuit == suit; });
      ASSERT_NE(it, rest.end()) << name.toStdString();
      top.push_back(*it);
      *it = nullptr;
    }
    rest.insert(rest.end(), top.begin(), top.end());
    for (CardClass* card : rest)
      if (card) {
        card->mFace = kFaceDown;
        Stock()->AddCard(card);
      }
    gTable->Draw(true);
  }
  // Empties the stock: its cards go face up under the pile's top card, out of play.
  void EmptyStockUnder(StackClass* pile) {
    CardClass* top = pile->mTopCard;
    while (Stock()->mTopCard) TableHarness::PutOn(pile, Stock()->mTopCard, kFaceUp);
    if (top) TableHarness::PutOn(pile, top, kFaceUp);
    gTable->Draw(true);
  }

  // Drags the top card of `from` onto `to`; whether `to` took it.
  bool Drags(StackClass* from, StackClass* to) {
    CardClass* card = from->mTopCard;
    h.DragCard(card, to);
    return card && to->mTopCard == card;
  }
  // A press on the stock: on its top card, or on its corner once it is empty (a stock
  // with no picture has no other point).
  void ClickStock() {
    const StackClass* stock = Stock();
    h.Click(stock->IsEmpty() ? QPoint(stock->mPosX, stock->mPosY) : h.PointOnPile(stock));
  }
  void DoubleClick(const StackClass* pile) { h.DoubleClick(h.PointOnPile(pile)); }
  // The status line's pile part with the pointer over the pile.
  QString HelpOver(const StackClass* pile) {
    h.Move(QPoint(1, 499));
    h.Move(pile->IsEmpty() ? QPoint(pile->mPosX, pile->mPosY) : h.PointOnPile(pile));
    return h.Window().mStackText;
  }

  int Moves() const { return h.Game()->mMoves->GetMoves(); }
  int Score() const { return h.Game()->mScore->GetScore(); }
  size_t Undos() const { return h.Game()->mUndo.size(); }
  int Wins() { return h.Database().GetStats(h.Game()->mName).mWins; }

  // The game has just been won, once: the congratulation shown and the win counted; the
  // table then passes the game nothing more.
  void ExpectWonOnce() {
    EXPECT_TRUE(h.Game()->mWon);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(h.NewMessages().filter(QStringLiteral("You won ")).size(), 1);
    const QString position = h.TableText();
    h.Table().GameAutoPlay();
    ClickStock();
    EXPECT_EQ(h.TableText(), position);
    EXPECT_EQ(Wins(), 1);
  }

  TableHarness h;
  PatienceGame* game = nullptr;
};

}  // namespace game_test
