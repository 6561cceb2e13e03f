#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The games with one row of four foundations built up in suit from the Ace, columns
// fanned downward and cells of one card. Runs lift and move within the free space; the
// games differ in their build, deal and what an empty column, a cell or a foundation
// gives back, given by the setup.
class FreeCellGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // Foundations and cells in a row nine cards wide with a gap of one card between them;
  // the columns a tenth of a card lower, shifted half a card right.
  void SetStackPositions() override;

  // Pile rows Buffalo Bill declares alike.
  static PileRow CellRow(int count);

 protected:
  struct Setup {
    // How a column builds, and how the cards of a lifted run lie.
    rules::Build build;
    // Face-up cards dealt to each column, in column order, then one to each of the
    // first `cellsDealt` cells.
    std::vector<int> columnDeal;
    // How the columns spread their cards, and whether a column turns a face-down card
    // left on top face up.
    Fan columnFan = kFanDown;
    bool columnsAutoFlip = true;
    int cells = 4;
    int cellsDealt = 0;
    // An empty column takes only a King and gives no room for moving runs.
    bool kingsOnlyOnEmptyColumns = false;
    // A foundation's top card may be lifted back into play.
    bool foundationTopsPlay = false;
    // A card dropped back on the cell it came from is a move of its own.
    bool cellTakesBack = false;
  };
  FreeCellGame(QString name, Setup setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  bool TakesBack(const StackClass* pile) const override;
  bool CountsPutBack(const StackClass* pile) const override;

 private:
  // How many cards may lie above a lifted card, or move onto an empty column.
  int RoomForRun() const;

  Setup mSetup;
};
