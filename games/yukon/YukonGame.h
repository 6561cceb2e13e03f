#pragma once
#include <QString>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The Yukon games: four foundations built up in suit from the Ace over a row of columns
// from which any face-up card lifts with every card lying on it, in whatever order; an
// empty column takes a King with whatever lies on it. By default the columns are dealt
// 1 to 7 cards deep with four more face up on every column but the first.
class YukonGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // The columns side by side, centred, with the foundations over them.
  void SetStackPositions() override;

 protected:
  struct Setup {
    int columns = 7;
    rules::Build build;
    double foundationColumn = 1.5;  // card widths from the first column
    bool pressTurnsTopCard = true;  // a press on a face-down top card turns it over
  };
  YukonGame(QString name, const Setup& setup);

  void Press(StackClass* pile, int x, int y) override;
  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;

 private:
  Setup mSetup;
};
