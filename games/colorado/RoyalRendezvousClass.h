#pragma once
#include "games/colorado/ColoradoGame.h"

// Royal Rendezvous, two decks: sixteen foundations in four rows of four. The deal begins
// the first with an Ace of each suit, built up in suit to the Queen; the second with the
// other Aces, built up in suit by twos to the King; the third with a Two of each suit,
// built up in suit by twos to the Queen; the fourth, empty, each takes one King of a suit
// whose by-twos row has reached its King. Sixteen single cards that go only home, each
// refilled at once from the waste pile, or the stock while the waste pile is empty; the
// stock dealt one card at a time, once through.
class RoyalRendezvousClass : public ColoradoGame {
 public:
  RoyalRendezvousClass();

  // The foundations in two rows, the King piles at the ends, the tableau in two rows
  // under them with the waste pile and the stock at their right: 9.5 card widths.
  void SetStackPositions() override;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
};
