#pragma once
#include "games/colorado/ColoradoGame.h"

// Sly Fox, two decks: two-sided foundations begun by the deal with the Aces and the
// Kings; twenty single cards in four rows between the foundation columns, which go only
// home and take any card from the reserve; a row of twenty overlapping reserves, filled
// from the stock twenty cards at a time, only when all of them are empty.
class SlyFoxClass : public ColoradoGame {
 public:
  SlyFoxClass();

  // The foundation columns either side of the tableau block, the reserve row under them
  // with the stock at its right: 8.75 card widths, centred as 9.
  void SetStackPositions() override;

 protected:
  // The stock deals a card to each reserve, once they are all empty.
  void PressStock(StackClass* stock) override;
  // In the reserve row, the uppermost reserve with a card.
  StackClass* PileAt(int x, int y) const override;
  // In the reserve row, the uppermost reserve whose card can go home.
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  // A reserve card leaves from under its neighbour: the row is drawn again without it.
  void BeforeFlightHome(CardClass* card) override;
};
