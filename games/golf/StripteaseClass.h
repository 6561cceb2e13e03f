#pragma once
#include "games/golf/GolfGame.h"

// Striptease: four tableau piles on their Queens, each with one face-down card under
// eleven face-up ones; end cards are dragged onto four waste piles (the foundations)
// that build up or down by one rank whatever the suit (King next to Ace and, the Queens
// being out of play, to Jack). When every pile is down to its face-down card, the four
// turn up together. A double click sends an end card to the first waste pile that takes it.
class StripteaseClass : public GolfGame {
 public:
  StripteaseClass();

  void InitialDeal() override;
  void SetStackPositions() override;
 protected:
  // A double click sends an end card home, which the other golf games do without.
  std::vector<StackClass*> PlayPiles() const override { return PatienceGame::PlayPiles(); }
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // Only for a card a press could lift: never a Queen.
  StackClass* FoundationFor(const CardClass* card) const override;
  // Turns the four face-down cards up once every pile is down to one.
  void AfterMove(StackClass* from, StackClass* to) override;
};
