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
#include "games/fortythieves/FortyThievesGame.h"
#include "tests/harness/TableHarness.h"

// Readable names for parameterised cases.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

// Helpers for the Forty Thieves family's tests: laying out a position directly where a
// deal would take long to reach it, and reading the table. The moves under test are
// played through the harness's presses, drags, releases and double clicks.
namespace ftt {

using Game = FortyThievesGame;

inline const QString kFortyThieves = QStringLiteral("Forty Thieves");
inline const QString kJosephine = QStringLiteral("Josephine");
inline const QString kIndian = QStringLiteral("Indian");
inline const QString kEmporer = QStringLiteral("Emporer");
inline const QString kDieppe = QStringLiteral("Dieppe");
inline const QString kBismarck = QStringLiteral("Bismarck");
inline const QString kBlindPatience = QStringLiteral("Blind Patience");
inline const QString kBlockade = QStringLiteral("Blockade");
inline const QString kClub = QStringLiteral("Club");
inline const QString kDeauville = QStringLiteral("Deauville");
inline const QString kLucas = QStringLiteral("Lucas");
inline const QString kMaria = QStringLiteral("Maria");
inline const QString kMidshipman = QStringLiteral("Midshipman");
inline const QString kNapoleonsSquare = QStringLiteral("Napoleon’s Square");
inline const QString kNumberTen = QStringLiteral("Number Ten");
inline const QString kQuadrupleLine = QStringLiteral("Quadruple Line");
inline const QString kRankAndFile = QStringLiteral("Rank and File");

// The suit that foundation k (0..7) holds in an arranged position, as Dieppe deals them.
inline int FoundationSuit(size_t k) {
  static const int suits[] = {4, 3, 1, 2};
  return suits[k % 4];
}

// Lays out a position (TableHarness::Arrange). Every card no pile names goes face down
// onto the stock, or with `home` face up in rank order onto the foundations of its suit
// (by FoundationSuit, the first copy onto foundations 1..4 and the second onto 5..8):
// meant for positions in which only the highest cards are left to play. Then redraws.
inline void Arrange(Game& game, const std::vector<std::pair<StackClass*, QString>>& piles, bool home = false) {
  std::vector<CardClass*> left = TableHarness::Arrange(piles);
  if (home) TableHarness::BuildHome(left, game.Foundations(), [](size_t k, int) { return FoundationSuit(k); });
  for (CardClass* card : left)
    if (card) {
      card->mFace = kFaceDown;
      game.Stock()->AddCard(card);
    }
  gTable->Draw(true);
}

inline int Count(const StackClass* pile) { return pile ? pile->GetNumCards(kAllFaces) : 0; }
inline QString Text(const StackClass* pile) { return TableHarness::PileText(pile); }
inline int Score(const TableHarness& h) { return h.Game()->mScore->GetScore(); }
inline int Moves(const TableHarness& h) { return h.Game()->mMoves->GetMoves(); }
inline size_t UndoEntries(const TableHarness& h) { return h.Game()->mUndo.size(); }

// A table with one game of the family dealt on it; Deal starts another without asking.
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(QString name) : mName(std::move(name)) {}
  void Deal(int number) {
    if (h.Game()) h.Game()->mStarted = false;
    ASSERT_TRUE(h.NewGame(mName, number));
    game = h.Game<Game>();
    ASSERT_NE(game, nullptr);
  }
  StackClass* T(int k) const { return game->Tableau()[static_cast<size_t>(k)]; }
  StackClass* F(int k) const { return game->Foundations()[static_cast<size_t>(k)]; }
  // The stock dealt out by presses, as a player would.
  void PressStockUntilEmpty() {
    while (!game->Stock()->IsEmpty()) h.Click(h.PointOnPile(game->Stock()));
  }
  // The game saved and brought back as it was (TableHarness::ExpectSavedGameRestores).
  void SaveAndRestore() {
    h.ExpectSavedGameRestores();
    game = h.Game<Game>();
  }

  QString mName;
  TableHarness h;
  Game* game = nullptr;
};

}  // namespace ftt
