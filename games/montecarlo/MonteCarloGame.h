#pragma once
#include <QString>

#include "games/common/Rules.h"
#include "games/pyramid/PairingGame.h"

// The Monte Carlo games: pairs of the same rank, whatever their suits, leave the top
// cards of the tableau for the discard pile, the dragged card first. Each game declares
// what follows the tableau (the discard pile last) in its own constructor and places its
// piles itself.
class MonteCarloGame : public PairingGame {
 public:
  static constexpr rules::Build kSameRank{rules::SameRank, "Remove cards in pairs of the same rank."};

 protected:
  struct Setup {
    int piles = 0;
    int dealt = 1;        // cards per pile, for the plain deal
    QString tableauHelp;  // empty: the pair rule's words
    Fan fan = kSquared;
    bool autoFlip = false;
  };
  MonteCarloGame(QString name, Setup setup);

  // Each tableau pile takes `perPile` cards of as many ranks, face up: a card whose rank
  // the pile already holds goes under the deck to come again later. Then each reserve
  // takes one card face up, whatever its rank.
  void DealDistinctRanks(int perPile);
};
