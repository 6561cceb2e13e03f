#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/TwoSided.h"

// The two-deck games whose foundations stand on two sides: the left built up in suit
// from the Ace, the right down in suit from the King, each suit founding one pile on
// each side. Piles of four that are never built on and cells of one card play to them.
// Created in this order, which fixes the stack IDs saved games record: left
// foundations, right foundations, tableau piles, cells; a game's own piles follow.
class TwoSidedGame : public PatienceGame {
 public:
  // Four cards on each tableau pile, then one on each of the first `cellsDealt` cells.
  void InitialDeal() override;

  // Left side up from the Ace, right side down from the King.
  const std::vector<StackClass*>& LeftFoundations() const { return mSides.Left(); }
  const std::vector<StackClass*>& RightFoundations() const { return mSides.Right(); }

 protected:
  struct Setup {
    int columns = 0;
    int cellsDealt = 0;
    // A card dropped back on the cell it came from is a move of its own.
    bool cellTakesBack = false;
  };
  TwoSidedGame(QString name, Setup setup);

  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  StackClass* PileAt(int x, int y) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // Never built on, not even when empty.
  bool FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const override {
    return false;
  }
  bool TakesBack(const StackClass* pile) const override;
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Cell); }
  bool Drop(StackClass* pile) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  StackClass* FoundationFor(const CardClass* card) const override;

 private:
  Setup mSetup;
  TwoSidedFoundations mSides{this, {.firstRank = 1, .build = rules::kUpInSuit},
                             {.firstRank = 13, .build = rules::kDownInSuit}};
};
