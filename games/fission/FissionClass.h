#pragma once
#include <vector>

#include "games/common/PatienceGame.h"

// Fission: one pack. Seven reserves of seven cards stand over seven columns of four
// foundations; a reserve brought down to six cards splits into two piles of three, and a
// reserve pile brought down to two cards plays them out as the first cards of two
// foundations under it, which then build upward in suit, the Ace following the King.
// Reserve cards go to the foundations or to four tableau rows that build in suit whatever
// the rank; tableau cards go only to the foundations.
class FissionClass : public PatienceGame {
 public:
  FissionClass();

  void InitialDeal() override;
  void SetStackPositions() override;

  static constexpr int kColumns = 7;
  // Foundation `row` (0 to 3) of column `column` (0 to 6).
  StackClass* Foundation(int column, int row) const;
  // The dealt reserve of a column (half 0) and the one split off it (half 1).
  StackClass* Reserve(int column, int half) const;

 protected:
  // Where piles meet, the press goes to the one drawn on top.
  StackClass* PileAt(int x, int y) const override;
  // Only a top card pressed on lifts.
  void Press(StackClass* pile, int x, int y) override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // A tableau row takes no card from a tableau row.
  bool Drop(StackClass* pile) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  // The tableau rows, then each column's two reserve piles.
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  // Nothing goes home by itself.
  std::vector<StackClass*> AutoPlayPiles() const override { return {}; }
  StackClass* FoundationFor(const CardClass* card) const override;

 private:
  void SplitReserves();

  int mTableauGroup = 0;
  int mFirstReserveGroup = 0;
};
