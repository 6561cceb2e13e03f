#pragma once
#include "games/freecell/CellGame.h"

// Penguin: four foundations built up in suit from a base rank drawn for the deal, King
// to Ace continuing; seven columns built down in suit the same way, whose runs in suit
// lift whole; seven cells of one card. Three cards of the base rank start the
// foundations, the fourth lies at the bottom of the first column.
class PenguinClass : public CellGame {
 public:
  PenguinClass();

  void InitialDeal() override;
  // Seven touching columns under a row of seven cells, the foundations centred above.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;

  // The rank of the first foundation's first card; 0 before the deal.
  int BaseRank() const;

 protected:
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;

 private:
  // Empty foundations show the base rank, empty columns the rank below it.
  void ShowBaseRank();
};
