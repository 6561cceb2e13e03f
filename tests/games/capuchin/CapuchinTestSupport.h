#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "engine/TableClass.h"
#include "tests/harness/TableHarness.h"

// A table with one game of the Capuchin family on it, played through the harness.
// Failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace capuchin_test {

using Piles = std::vector<std::pair<StackClass*, QString>>;

inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Count(const StackClass* pile) { return pile->GetNumCards(kAllFaces); }

template <class Game>
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(const char* name) : mName(QString::fromUtf8(name)) {}
  void SetUp() override { Deal(7); }
  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(mName, number));
    game = h.Game<Game>();
    ASSERT_NE(game, nullptr);
  }
  // Lays out the piles; every other card goes face up onto `rest`.
  void Lay(const Piles& piles, StackClass* rest, int face = kFaceUp) {
    for (CardClass* card : TableHarness::Arrange(piles)) TableHarness::PutOn(rest, card, face);
    gTable->Draw(true);
  }
  int Score() const { return game->mScore->GetScore(); }
  int Moves() const { return game->mMoves->GetMoves(); }
  size_t Undos() const { return game->mUndo.size(); }
  int Wins() { return h.Database().GetStats(mName).mWins; }
  static QPoint Corner(const StackClass* pile) { return {pile->mPosX, pile->mPosY}; }
  // The status line's help text with the pointer over the pile.
  QString HelpOver(const StackClass* pile) {
    h.Move(h.PointOnPile(pile));
    return h.Window().mStackText;
  }

  QString mName;
  TableHarness h{780, 560};
  Game* game = nullptr;
};

// One case of a build rule: `card` dropped on the pile laid out as `below`.
struct BuildCase {
  const char* below;
  const char* card;
  bool taken;
};

}  // namespace capuchin_test
