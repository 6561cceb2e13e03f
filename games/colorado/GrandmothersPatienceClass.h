#pragma once
#include "games/colorado/ColoradoGame.h"

// Grandmother's Patience, two decks: two-sided foundations, the first begun by the deal
// with an Ace of spades; twenty-two piles of up to two cards fed from the stock or the
// reserves, refilled from the stock; a face-up stock whose top card plays; four reserves
// of one card each, filled from the stock.
class GrandmothersPatienceClass : public ColoradoGame {
 public:
  GrandmothersPatienceClass();

  // The foundations over two tableau rows of eleven, the stock with two reserves on each
  // side under them: 11 card widths, centred.
  void SetStackPositions() override;

 protected:
  // An empty reserve takes a stock card.
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // A reserve that holds a card refuses a stock card, and no other pile is asked.
  bool Drop(StackClass* pile) override;
};
