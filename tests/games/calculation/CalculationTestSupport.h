#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DeckClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "games/calculation/CalculationGame.h"
#include "tests/harness/TableHarness.h"

// Readable names for parameterised cases.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

// Positions for the calculation games' tests: cards are laid out directly where a deal
// would take long to reach them; the moves under test are then played through the
// table's presses, drags, double clicks and commands.
namespace calc_test {

using Game = CalculationGame;

inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

inline void PutOn(StackClass* pile, CardClass* card, int face) { TableHarness::PutOn(pile, card, face); }

// How the stock's covered cards lie: face down, but face up in a stock that turns no card
// over (dealt face up).
inline int StockFace(const Game& game) { return game.Stock()->mAutoFlip ? kFaceDown : kFaceUp; }

// Lays out the piles (TableHarness::Arrange); every other card goes into the stock (with
// StockFace), under the cards of `stockTop` (bottom first), the last of which lies face
// up. Then redraws.
inline void Lay(Game& game, const std::vector<std::pair<StackClass*, QString>>& piles, const char* stockTop = nullptr) {
  const QStringList names = QString::fromLatin1(stockTop ? stockTop : "").split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::vector<CardClass*> top(static_cast<size_t>(names.size()), nullptr);
  for (CardClass* card : TableHarness::Arrange(piles)) {
    bool named = false;
    for (qsizetype k = 0; k < names.size() && !named; ++k) {
      int rank = 0, suit = 0, face = 0;
      TableHarness::ParseCard(names[k], rank, suit, face);
      if (!top[static_cast<size_t>(k)] && card->mRank == rank && card->mSuit == suit) {
        top[static_cast<size_t>(k)] = card;
        named = true;
      }
    }
    if (!named) PutOn(game.Stock(), card, StockFace(game));
  }
  for (size_t k = 0; k < top.size(); ++k) {
    if (!top[k]) {
      ADD_FAILURE() << "no copy left for the stock: " << names[static_cast<qsizetype>(k)].toStdString();
      continue;
    }
    PutOn(game.Stock(), top[k], k + 1 == top.size() ? kFaceUp : StockFace(game));
  }
  gTable->Draw(true);
}

// Leaves the foundations as they are and sends every other card home through the game's
// own automatic move, trying them in turn, until one card is left: that one lies face up
// alone on the first holding pile, ready to win the game, and is returned.
inline CardClass* AllButOneHome(Game& game) {
  StackClass* pool = game.Holding()[0];
  StackClass* spot = game.Holding()[1];
  for (auto& pile : gTable->mStacks)
    if (!game.Is(pile.get(), PileRole::Foundation) && pile.get() != pool)
      while (CardClass* card = pile->mTopCard) PutOn(pool, card, kFaceDown);
  for (bool moved = true; moved && Count(pool) > 1;) {
    moved = false;
    for (CardClass* card : TableHarness::Cards(pool)) {
      if (Count(pool) == 1) break;
      PutOn(spot, card, kFaceUp);
      if (game.CheckCardForAutoPlay(card)) {
        moved = true;
      } else {
        PutOn(pool, card, kFaceDown);
      }
    }
  }
  CardClass* last = pool->mTopCard;
  if (last) last->mFace = kFaceUp;
  gTable->Draw(true);
  return last;
}

// Lays `below` on the pile by index (the other piles empty but the stock) and drags
// `card` from the top of the stock onto it: true when the pile took it.
inline bool TakesFromStock(TableHarness& h, Game& game, StackClass* pile, const char* below, const char* card) {
  const int id = pile->mStackID;
  Lay(game, {{pile, QString::fromLatin1(below)}}, card);
  h.DragCard(game.Stock()->mTopCard, h.Pile(id));
  return TableHarness::CardName(h.Pile(id)->mTopCard) == QString::fromLatin1(card);
}

// A foundation's rule, one case: `card` from the stock dropped on the foundation laid
// out as `below`.
struct DropCase {
  int foundation;
  const char* below;
  const char* card;
  bool taken;
};

// A table with one calculation game on it.
class CalcTest : public ::testing::Test {
 protected:
  // Starts a new deal of the game, the one in progress settled without a question.
  template <class T = Game>
  T* Deal(const QString& name, int number) {
    if (h.Game()) h.Game()->mStarted = false;
    mName = name;
    if (!h.NewGame(name, number)) return nullptr;
    return h.Game<T>();
  }
  void Click(const StackClass* pile) { h.Click(h.PointOnPile(pile)); }
  void DoubleClick(const StackClass* pile) { h.DoubleClick(h.PointOnPile(pile)); }
  // The pile's top left corner: the one point of an empty pile that shows no picture.
  void ClickCorner(const StackClass* pile) { h.Click(QPoint(pile->mPosX, pile->mPosY)); }
  size_t Undos() const { return h.Game()->mUndo.size(); }
  int Score() const { return h.Game()->mScore->GetScore(); }
  int Moves() const { return h.Game()->mMoves->GetMoves(); }
  int Wins() { return h.Database().GetStats(mName).mWins; }
  // The status line's help text with the pointer over the pile.
  QString HelpOver(const StackClass* pile) {
    h.Move(h.PointOnPile(pile));
    return h.Window().mStackText;
  }
  // Saves the game and starts it again by name, which brings the saved one back.
  template <class T = Game>
  T* SaveAndReload() {
    h.Prefs().SetShowGameLoadedMessage(false);
    h.Table().SaveGame();
    return Deal<T>(mName, 77);
  }

  StackClass* F(int k) const { return game->Foundations()[static_cast<size_t>(k)]; }
  StackClass* T(int k) const { return game->Holding()[static_cast<size_t>(k)]; }

  // Each case on a fresh deal: the card is taken or goes back; taken, it scores `points`
  // and counts one move.
  void ExpectDrops(const std::vector<DropCase>& cases, int number, int points) {
    for (const DropCase& c : cases) {
      SCOPED_TRACE(std::string(c.card) + " on " + c.below + " (foundation " + std::to_string(c.foundation) + ")");
      game = Deal(mName, number);
      const int score = Score();
      EXPECT_EQ(TakesFromStock(h, *game, F(c.foundation), c.below, c.card), c.taken);
      EXPECT_EQ(Score() - score, c.taken ? points : 0);
      EXPECT_EQ(Moves(), c.taken ? 1 : 0);
    }
  }

  QString mName;
  TableHarness h{780, 560};
  Game* game = nullptr;
};

}  // namespace calc_test
