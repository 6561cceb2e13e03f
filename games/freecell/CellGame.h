#pragma once
#include "games/common/PatienceGame.h"

// The free-cell games built on the base directly whose cells take back the card lifted
// from them: dropped on its own cell again, it makes a move of its own.
class CellGame : public PatienceGame {
 protected:
  using PatienceGame::PatienceGame;

  bool TakesBack(const StackClass* pile) const override {
    return Is(pile, PileRole::Cell) || PatienceGame::TakesBack(pile);
  }
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Cell); }
};
