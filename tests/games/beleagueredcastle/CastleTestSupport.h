#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "cards/DeckClass.h"
#include "cards/Layout.h"
#include "games/beleagueredcastle/BeleagueredCastleGame.h"
#include "tests/games/fan/ArrangeCards.h"
#include "tests/harness/TableHarness.h"

// Failures show texts as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The seven games of the family, what tells them apart in the tests, and positions they
// share (laid out with TableHarness::Arrange).
namespace castle {

struct GameCase {
  const char* id;
  QString name;
  int decks;
  int foundations;
  int columns;
  int points;  // one card on a foundation
  bool acesStart;  // the foundations hold their Aces from the deal on
  QString tableauHelp;
  QString foundationHelp;
};

inline const QString kDownAnySuit = QStringLiteral("Tableau: Builds downward regardless of suit or color.");
inline const QString kUpOrDownInSuit = QStringLiteral("Tableau: Builds upward or downward in suit.");
inline const QString kUpInSuit = QStringLiteral("Foundation: Builds upward in suit.");

inline const GameCase kGames[] = {
    {"BeleagueredCastle", QStringLiteral("Beleaguered Castle"), 1, 4, 8, 4, true, kDownAnySuit, kUpInSuit},
    {"Chessboard", QStringLiteral("Chessboard"), 1, 4, 10, 4, false, kUpOrDownInSuit, kUpInSuit},
    {"Citadel", QStringLiteral("Citadel"), 1, 4, 8, 4, true, kDownAnySuit, kUpInSuit},
    {"Diplomat", QStringLiteral("Diplomat"), 2, 8, 8, 3, false, kDownAnySuit, kUpInSuit},
    {"Fortress", QStringLiteral("Fortress"), 1, 4, 10, 5, false, kUpOrDownInSuit, kUpInSuit},
    {"Kings", QStringLiteral("Kings"), 2, 8, 8, 3, true,
     QStringLiteral("Tableau: Builds upward or downward regardless of suit or color."),
     QStringLiteral("Foundation: Builds upward regardless of suit or color.")},
    {"StreetsAndAlleys", QStringLiteral("Streets and Alleys"), 1, 4, 8, 4, false, kDownAnySuit, kUpInSuit},
};
inline void PrintTo(const GameCase& c, std::ostream* os) { *os << c.id; }
inline std::string CaseName(const ::testing::TestParamInfo<GameCase>& info) { return info.param.id; }

// The order in which a deal number's shuffle gives out the cards.
inline QStringList DrawOrder(int decks, int32_t deal) {
  DeckClass deck(decks, 1);
  deck.Shuffle(deal);
  QStringList names;
  while (CardClass* card = deck.DrawCard()) {
    card->mFace = kFaceUp;  // named without the brackets of a face-down card
    names << TableHarness::CardName(card);
  }
  return names;
}

// Where the cards no test position names go: face down out of play's way.
inline StackClass* Rest(const BeleagueredCastleGame* game) {
  return game->Stock() ? game->Stock() : game->Tableau().back();
}

// A game of the family on a table 800 x 500, each pile by its number from 1.
class CastleTest {
 protected:
  bool Start(const QString& name, int32_t deal) {
    if (!h.NewGame(name, deal)) return false;
    game = h.Game<BeleagueredCastleGame>();
    return game != nullptr;
  }
  StackClass* Pile(int n) const { return game->Tableau()[static_cast<size_t>(n - 1)]; }
  StackClass* Foundation(int n) const { return game->Foundations()[static_cast<size_t>(n - 1)]; }
  void Arrange(const std::vector<std::pair<StackClass*, QString>>& piles) { TableHarness::Arrange(piles, Rest(game)); }

  TableHarness h{800, 500};
  BeleagueredCastleGame* game = nullptr;
};

}  // namespace castle
