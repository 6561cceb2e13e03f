#pragma once
#include "games/freecell/CellGame.h"

// Stalactites: four foundations that start with one dealt card each and build upward
// regardless of suit, King to Ace continuing, all by ones or all by twos: the first card
// the player puts on one chooses (mExtraData: 0 not yet, 1 by ones, 2 by twos). Eight
// columns of six whose end cards play and which are never built on; two cells of one
// card.
class StalactitesClass : public CellGame {
 public:
  StalactitesClass();

  void InitialDeal() override;
  // Eight touching columns; above them the foundations over the first four and the cells
  // over the last two.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const override {
    return false;
  }
  // A card of the other step is told the chosen one.
  bool Drop(StackClass* pile) override;
  // The first card on a foundation chooses the step.
  void AfterMove(StackClass* from, StackClass* to) override;
  StackClass* FoundationFor(const CardClass* card) const override;

 private:
  void ShowStep();
};
