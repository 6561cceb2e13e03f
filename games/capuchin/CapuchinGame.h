#pragma once
#include <QString>

#include "games/common/CardGrid.h"
#include "games/common/PatienceGame.h"

// The Capuchin games: two packs, piles in eight touching columns (foundations,
// indicators, tableau or waste columns, by game) and a stock half a card right of the
// last column, 9.5 cards wide in all. Their piles build upward whatever the suit, the
// Ace following the King, up to thirteen cards.
class CapuchinGame : public PatienceGame {
 protected:
  explicit CapuchinGame(QString name) : PatienceGame(std::move(name)) {}

  static constexpr int kColumns = 8;
  static constexpr int kFull = 13;
  // Rows stand 1.1 cards apart; the stock stands in column kBeside.
  static constexpr double kRow = 1.1;
  static constexpr double kBeside = 8.5;
  static constexpr int kAnyRank = -1;

  static CardGrid Grid() { return CardGrid::Centred(9.5); }
  // Whether the pile takes the card: one rank above its top card whatever the suit, an
  // Ace on a King, while it holds fewer than thirteen cards; an empty pile takes a card
  // of `emptyRank` (0 for none, kAnyRank for any card).
  static bool BuildsUp(const StackClass* pile, const CardClass* moving, int emptyRank);
};
