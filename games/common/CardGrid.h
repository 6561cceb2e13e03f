#pragma once
#include "cards/Layout.h"
#include "cards/StackClass.h"
#include "engine/TableClass.h"

// Pile positions in card units: columns are card widths right of the grid's left edge,
// rows card heights below its top edge, each truncated to a pixel by Px (the one
// layout rule), so a layout written in card units lands on the same pixels as one
// written out by hand.
class CardGrid {
 public:
  CardGrid(int left, int top) : mLeft(left), mTop(top), mCardWidth(gTable->GetCardWidth()), mCardHeight(gTable->GetCardHeight()) {}

  // A block `widthInCards` card widths wide, centred on the table, its left edge never
  // left of `minLeft`; a narrow table keeps the block's size and lets it run off the right.
  static CardGrid Centred(double widthInCards, int minLeft = 5, int top = 5) {
    int left = Px((gTable->Width() - widthInCards * gTable->GetCardWidth()) / 2.0);
    if (left < minLeft) left = minLeft;
    return CardGrid(left, top);
  }

  int Left() const { return mLeft; }
  int Top() const { return mTop; }
  int X(double column) const { return Px(mLeft + column * mCardWidth); }
  int Y(double row) const { return Px(mTop + row * mCardHeight); }

  void Place(StackClass* pile, double column, double row) const {
    if (!pile) return;
    pile->mPosX = X(column);
    pile->mPosY = Y(row);
  }
  // The piles side by side from `column`, `step` card widths apart.
  template <class Piles>
  void PlaceRow(const Piles& piles, double column, double row, double step = 1) const {
    int k = 0;
    for (StackClass* pile : piles) Place(pile, column + k++ * step, row);
  }
  // A pile whose cards are out of play: far off the table, where no press reaches it.
  static void PlaceOffTable(StackClass* pile) {
    if (pile) pile->mPosX = pile->mPosY = -10000;
  }
  // The piles one under another from `row`, `step` card heights apart.
  template <class Piles>
  void PlaceColumn(const Piles& piles, double column, double row, double step = 1) const {
    int k = 0;
    for (StackClass* pile : piles) Place(pile, column, row + k++ * step);
  }

 private:
  int mLeft;
  int mTop;
  int mCardWidth;
  int mCardHeight;
};
