#pragma once
#include "games/klondike/KlondikeFamily.h"

// Klondike Deal 3: Klondike dealt three cards at a time into a fan over the waste pile,
// with endless redeals, foundation cards that can be taken back, and any face-up tableau
// card lifted with the cards above it.
class Klondike3Class : public KlondikeGameClass {
 public:
  Klondike3Class();

  void SetStackPositions() override;

  // Stack ID 13, after the waste pile. The cards of the last deal still unplayed, spread
  // to the right over the waste pile.
  StackClass* fan = nullptr;

 protected:
  void CreateMorePiles() override;
  void PressStock() override;
  void PressWaste(int x, int y) override;
  // The fan covers the waste pile while it holds cards.
  StackClass* WasteInPlay() const override;
  void BeforeFlightHome(CardClass* card) override;

 private:
  // Lays the fan's cards on the waste pile, in the order they were dealt.
  void FanToWastepile();
};
