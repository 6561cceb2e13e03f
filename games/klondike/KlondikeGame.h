#pragma once
#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The Klondike games: four foundations built up in suit from the Ace, a stock dealing to
// a waste pile beside them, and seven columns below, dealt 1 to 7 cards with the last
// one face up. Any face-up column card lifts with the cards on it; a face-down end card
// that cannot be lifted is turned up by a press. The games differ in what the setup gives.
class KlondikeGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // Seven card widths centred on the table: foundations over columns 1 to 4, the stock
  // over column 7 with the waste pile left of it, the columns a tenth of a card lower.
  void SetStackPositions() override;

 protected:
  static constexpr const char* kWasteHelp = "Waste: Holds cards dealt from stock.";

  struct Setup {
    rules::Build build = rules::kDownAlternate;
    // Only a King, or a run headed by one, fills an empty column (which shows a King);
    // otherwise any card does (and it shows a blank).
    bool kingsFillSpaces = true;
    const char* stockHelp = "Stock: Deals 1 card to the waste pile. No redeals.";
    // An empty stock takes the waste pile back face down, as often as the player likes
    // (no move, no score); the stock's redeal picture stays for the whole game.
    bool redeals = false;
    // A foundation's top card may be lifted back into play.
    bool foundationTopsPlay = false;
    bool everyCardFaceUp = false;
    // The waste pile's column in the top row, counted from 0.
    double wasteColumn = 5;
  };
  KlondikeGame(QString name, const Setup& setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;

 private:
  Setup mSetup;
};
