#pragma once
#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

#include "cards/CardClass.h"
#include "cards/DragStackClass.h"
#include "cards/StackClass.h"
#include "engine/GameMovesClass.h"
#include "engine/GameTimerClass.h"
#include "engine/TableClass.h"
#include "games/spider/SpiderGame.h"
#include "tests/harness/TableHarness.h"

namespace spidertest {

// One row per game of the family.
struct GameCase {
  const char* id;  // test name suffix
  QString name;
  std::vector<int> dealt;  // cards on each tableau pile after the deal
  int stock;               // cards in the stock after the deal
  int setAside;            // cards on the hidden holder
  int points;              // one scored card
  int startScore;          // a new game's score over a stored score of 0
  int stockDeals;          // presses that empty the stock
};

inline const std::vector<GameCase>& Games() {
  static const std::vector<GameCase> games = {
      {"Spider", QStringLiteral("Spider"), {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, 50, 0, 4, -104, 5},
      {"SpiderOneSuit", QStringLiteral("Spider One Suit"), {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, 50, 312, 3, -104, 5},
      {"SpiderTwoSuits", QStringLiteral("Spider Two Suits"), {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, 50, 104, 4, -104, 5},
      {"Spiderette", QStringLiteral("Spiderette"), {1, 2, 3, 4, 5, 6, 7}, 24, 0, 5, -52, 4},
      {"Tarantula", QStringLiteral("Tarantula"), {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, 50, 0, 4, -104, 5},
      {"WillOTheWisp", QStringLiteral("Will o\u2019 the Wisp"), {3, 3, 3, 3, 3, 3, 3}, 31, 0, 4, -52, 5},
      {"BlackWidow", QStringLiteral("Black Widow"), {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, 50, 0, 3, -104, 5},
  };
  return games;
}

// A scored card's points in a game of the family.
inline int Points(const QString& game) {
  for (const GameCase& c : Games())
    if (c.name == game) return c.points;
  if (game == QStringLiteral("Scorpion")) return 5;
  if (game == QStringLiteral("Simple Simon")) return 3;
  return 4;  // Creepy Crawly, Curds and Whey, Mrs. Mop
}

inline void PrintTo(const GameCase& c, std::ostream* os) { *os << c.id; }
inline std::string CaseName(const ::testing::TestParamInfo<GameCase>& info) { return info.param.id; }

// The thirteen cards of a suit from King to Ace, "KS QS ... AS".
inline QString KingToAce(QChar suit) {
  QStringList names;
  for (const char* r : {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"})
    names << QString::fromLatin1(r) + suit;
  return names.join(QLatin1Char(' '));
}

// The cards of a pile without their faces, bottom first.
inline QStringList Names(const StackClass* pile) {
  QStringList names;
  for (const CardClass* c : TableHarness::Cards(pile)) names << TableHarness::CardName(c).remove('[').remove(']');
  return names;
}

// The Auto Play command moves nothing from the position `dealt` and leaves no undo
// entry; it only starts the clock.
inline void ExpectAutoPlayOnlyStartsTheClock(TableHarness& h, const QString& dealt) {
  h.Table().GameAutoPlay();
  const GameClass* game = h.Game();
  EXPECT_EQ(h.TableText(), dealt);
  EXPECT_TRUE(game->mUndo.empty());
  EXPECT_EQ(game->mMoves->GetMoves(), 0);
  EXPECT_TRUE(game->mStarted);
  EXPECT_TRUE(game->mTimer->IsRunning());
}

// A pile to lay the cards a test does not name on: the stock, else the last tableau pile.
inline StackClass* Spare(const SpiderGame* game) { return game->Stock() ? game->Stock() : game->Tableau().back(); }

}  // namespace spidertest
