#pragma once
#include <vector>

#include "games/klondike/KlondikeGame.h"

// Klondike Deal 3: Klondike dealt three cards at a time into a fan over the waste pile,
// with endless redeals, foundation cards that can be taken back, and any face-up column
// card lifted with the cards on it. While the fan holds cards only its top card is in
// play; then the waste pile's.
class Klondike3Class : public KlondikeGame {
 public:
  Klondike3Class();


  // Stack ID 13, after the waste pile so that it is drawn over it: the cards of the last
  // deal still unplayed, spread to the right.
  StackClass* Fan() const { return Group(mFan).front(); }

 protected:
  void BeforeFlightHome(CardClass* card) override;
  StackClass* PileAt(int x, int y) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  std::vector<StackClass*> PlayPiles() const override;

 private:
  // The fan while it holds cards, else the waste pile.
  StackClass* InPlay() const;

  const int mFan;
};
