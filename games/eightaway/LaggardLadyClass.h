#pragma once
#include "games/eightaway/EightAwayGame.h"

// Laggard Lady: Intrigue where each Queen in the row lets one more foundation of each group
// be started.
class LaggardLadyClass : public EightAwayGame {
 public:
  LaggardLadyClass();

 protected:
  bool MayStart(const StackClass* foundation) const override;
  // A card let go on the pile it came from, now a Queen alone, goes back as a move.
  bool TakesBack(const StackClass* pile) const override;
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Tableau); }
};
