#pragma once
#include "games/common/PatienceGame.h"

// Prison: four foundations that start with the four cards of a base rank drawn for the
// deal, ten columns of four and eight cells of one card, all dealt. Foundations and
// columns build in suit, King and Ace neighbours, in opposite directions: the first card
// built on a foundation or on a column's card chooses which way (mExtraData: 0 not yet,
// 1 foundations up and columns down, -1 the other way). Runs in the columns' direction
// lift within the free space once it is chosen.
class PrisonClass : public PatienceGame {
 public:
  PrisonClass();

  void InitialDeal() override;
  // Ten touching columns under a row of eight cells, the foundations over the middle four.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  // Cards dropped back on their own pile are judged like any drop, and make a move.
  bool TakesBack(const StackClass* pile) const override;
  bool CountsPutBack(const StackClass* /*pile*/) const override { return true; }
  // The first build chooses the direction.
  void AfterMove(StackClass* from, StackClass* to) override;
  StackClass* FoundationFor(const CardClass* card) const override;

 private:
  // How many cards may lie above a lifted card, or move onto an empty column: the empty
  // cells and columns, counted now.
  int Room() const;
  // The help texts of foundations and columns name the chosen direction.
  void ShowDirection();
};
