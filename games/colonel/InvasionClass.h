#pragma once
#include <vector>

#include "games/common/PatienceGame.h"

// Invasion: one deck on four rows, each a King pile, seven one-card Sea piles and a
// Homeland. The Aces start the Homelands, which build up in any suit to the Queen; the
// Kings stay on their King piles. The Army (the stock) advances every row one pile toward
// its Homeland and deals a card to the start of each row, while no row has reached its
// last pile. A row's end card goes home; any Sea card may move to the pile just after
// the end of a row when it is one rank below that row's end card; after every move the
// rows close up and empty row starts are dealt from the Army. Created in this order,
// which fixes the stack IDs saved games record: Homelands, King piles, the Sea piles by
// index with the rows interleaved, Army.
class InvasionClass : public PatienceGame {
 public:
  InvasionClass();

  void InitialDeal() override;
  void SetStackPositions() override;

  // Sea pile `index` (0, the start, to 6, the last) of row `row` (0 to 3, top first).
  StackClass* Sea(int row, int index) const;
  const std::vector<StackClass*>& Kings() const { return Group(mKings); }

 protected:
  StackClass* PileAt(int x, int y) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool TakesBack(const StackClass* pile) const override;
  bool CountsPutBack(const StackClass* pile) const override;
  void PressStock(StackClass* army) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  // Automatic play moves nothing here.
  std::vector<StackClass*> AutoPlayPiles() const override { return {}; }
  bool IsWon() const override;

 private:
  // A Sea pile at the end of its row or with every pile after it empty.
  bool IsEndOfRow(const StackClass* pile) const;
  void CloseUpRows();

  int mKings = 0;
};
