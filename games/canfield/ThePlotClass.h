#pragma once
#include "games/canfield/CanfieldGame.h"

// The Plot, two decks: eight foundations start from the rank dealt to the first one and
// build up regardless of suit, King to Ace continuing, but the first must be complete
// before any other takes a card. Twelve tableau piles of one card build down regardless
// of suit; a card of the first foundation's rank neither goes on another card nor takes
// one, and spaces fill only from the waste pile. The thirteen-card reserve plays only to
// the foundations; the stock deals one card at a time and is not redealt.
class ThePlotClass : public CanfieldGame {
 public:
  ThePlotClass();

  void SetStackPositions() override;

 protected:
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Drop(StackClass* pile) override;
  // A card dropped back on the card it lay on is a move of its own.
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Tableau); }
  std::vector<StackClass*> AutoPlayPiles() const override;

 private:
  bool IsBaseRank(const CardClass* card) const;
  bool FirstIsComplete() const;
};
