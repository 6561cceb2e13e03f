#pragma once
#include "games/generalspatience/GeneralsPatienceGame.h"

// Step Up: a row of thirteen one-card reserve piles is the only way to the foundations,
// which build up in suit from the rank dealt to the first; the reserve piles are filled
// by the player from the tableau or from one another, never from the waste pile, which
// plays to the tableau only. Automatic play and double clicks move reserve cards.
class StepUpClass : public GeneralsPatienceGame {
 public:
  StepUpClass();

  void SetStackPositions() override;

 protected:
  bool FitsFoundation(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool TakesBack(const StackClass* pile) const override;
  bool CountsPutBack(const StackClass* pile) const override;
  StackClass* PileAt(int x, int y) const override;
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  std::vector<StackClass*> AutoPlayPiles() const override;
};
