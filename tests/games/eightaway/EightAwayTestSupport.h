#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameScoreClass.h"
#include "games/eightaway/EightAwayGame.h"
#include "tests/games/fan/ArrangeCards.h"
#include "tests/harness/TableHarness.h"

// Failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The ten games of the family and what the tests tell them apart by.
namespace eightaway {

struct GameCase {
  const char* id;
  QString name;
  int points;    // one card on a foundation
  int starter;   // the rank that begins each pile (of the row, or of the foundations)
  bool stock;    // the row is fed from a stock
  int homes;     // foundations, Queen piles that are home for a Queen included
  int reserves;  // one-card reserves
  int queens;    // Queen Row piles
  int setAside;  // cards out of play
};

inline const GameCase kGames[] = {
    {"EightAway", QStringLiteral("Eight Away"), 4, 13, false, 8, 8, 0, 0},
    {"FaerieQueen", QStringLiteral("Faerie Queen"), 3, 13, true, 8, 0, 0, 0},
    {"Intrigue", QStringLiteral("Intrigue"), 3, 12, true, 16, 0, 0, 0},
    {"KingAndQueen", QStringLiteral("King and Queen"), 3, 13, true, 16, 0, 8, 0},
    {"LaggardLady", QStringLiteral("Laggard Lady"), 4, 12, true, 16, 0, 0, 0},
    {"PictureGallery", QStringLiteral("Picture Gallery"), 4, 13, false, 8, 0, 8, 0},
    {"RoyalPatience", QStringLiteral("Royal Patience"), 4, 13, false, 8, 7, 0, 0},
    {"SalicLaw", QStringLiteral("Salic Law"), 4, 13, true, 16, 0, 8, 0},
    {"Xerxes", QStringLiteral("Xerxes"), 3, 9, false, 8, 0, 0, 56},
    {"Zingara", QStringLiteral("Zingara"), 3, 7, false, 8, 0, 0, 40},
};
inline void PrintTo(const GameCase& c, std::ostream* os) { *os << c.id; }
inline std::string CaseName(const ::testing::TestParamInfo<GameCase>& info) { return info.param.id; }
inline const GameCase& CaseOf(const QString& name) {
  for (const GameCase& c : kGames)
    if (c.name == name) return c;
  return kGames[0];
}

// A pile by code: "R2" the row's second pile, "F9" the ninth foundation (Queen piles that
// are home for a Queen come after the foundations), "Q1" a Queen Row pile, "C1" a reserve,
// "S1" the stock.
inline StackClass* PileOf(const EightAwayGame* game, const std::string& code) {
  const size_t n = static_cast<size_t>(std::stoi(code.substr(1)) - 1);
  switch (code[0]) {
    case 'R': return game->Tableau()[n];
    case 'F': return game->Foundations()[n];
    case 'Q': return game->QueenPiles()[n];
    case 'C': return game->Cells()[n];
    case 'S': return game->Stock();
    default: return nullptr;
  }
}

// Where the cards no position names go: face down on the stock while it is in play, else
// out of play where the game has such a pile, else on the row's last pile.
inline StackClass* RestPile(TableHarness& h, const EightAwayGame* game, bool stockInPlay) {
  if (stockInPlay && game->Stock()) return game->Stock();
  StackClass* last = h.Table().mStacks.back().get();
  return game->RoleOf(last) == PileRole::Other && last->mPosX < 0 ? last : game->Tableau().back();
}

inline int Count(const StackClass* pile) { return pile ? pile->GetNumCards(kAllFaces) : 0; }

// A game of the family on a table 800 x 600.
class EightAwayTest {
 protected:
  bool Start(const QString& name, int32_t deal) {
    if (!h.NewGame(name, deal)) return false;
    game = h.Game<EightAwayGame>();
    return game != nullptr;
  }
  StackClass* Row(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* Home(int n) const { return game->Foundations()[static_cast<size_t>(n - 1)]; }
  // The pile of the n-th row of piles made (0: the first), n-th pile from 1.
  StackClass* Group(int group, int n) const { return game->Group(group)[static_cast<size_t>(n - 1)]; }
  int Moves() const { return game->mMoves->GetMoves(); }
  int Score() const { return game->mScore->GetScore(); }

  TableHarness h{800, 600};
  EightAwayGame* game = nullptr;
};

}  // namespace eightaway
