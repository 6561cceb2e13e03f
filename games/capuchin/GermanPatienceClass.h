#pragma once
#include <vector>

#include "games/capuchin/CapuchinGame.h"

// German Patience: no foundations. Eight tableau piles, each started by one dealt card,
// build upward whatever the suit, the Ace following the King, to thirteen cards each; the
// stock goes once through a waste pile, and the game is won when both are empty.
class GermanPatienceClass : public CapuchinGame {
 public:
  GermanPatienceClass();

  void InitialDeal() override;
  void SetStackPositions() override;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // Double click and automatic play send the waste card to the tableau.
  std::vector<StackClass*> PlayPiles() const override { return {Waste()}; }
  StackClass* FoundationFor(const CardClass* card) const override;
  // A card from the waste pile scores; one moved within the tableau does not.
  void ScoreMove(const StackClass* from, const StackClass* to) override;
  bool IsWon() const override;
};
