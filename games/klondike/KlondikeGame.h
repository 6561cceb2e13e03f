#pragma once
#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"
#include "games/common/Texts.h"

// The Klondike games: foundations built up in suit from the Ace, a stock dealing to a
// waste pile, and a row of columns a tenth of a card below the top row, dealt 1, 2, 3 ...
// cards with the last one face up. Any face-up column card lifts with the cards on it; a
// face-down end card that cannot be lifted is turned up by a press. The games differ in
// what the setup gives: by default Klondike's seven columns and four foundations.
class KlondikeGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // A block of the setup's width centred on the table: the foundations in the top row,
  // the columns below them, the stock and waste pile where the setup puts them.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

 protected:
  static constexpr const char* kOneRedealHelp =
      "Stock: Deals 1 card to the waste pile. <REDEAL_TEXT> of 1 redeals left.";

  struct Setup {
    int foundations = 4;
    int columns = 7;
    int deepestColumn = 0;  // the most cards dealt to one column (0: as many as its number)
    rules::Build build = rules::kDownAlternate;
    // Only a King, or a run headed by one, fills an empty column (which shows a King);
    // otherwise any card does (and it shows a blank).
    bool kingsFillSpaces = true;
    Fan tableauFan = kFanDown;
    bool tableauAutoFlip = true;
    bool hasStock = true;  // a stock and a waste pile
    QString stockHelp = texts::kStockNoRedeals;
    // An empty stock takes the waste pile back face down (no move, no score), while the
    // stock's redeal picture shows.
    bool redeals = false;
    // How often it may, counted in mExtraData (0: as often as the player likes); the
    // last redeal takes the picture away, and a press after it shows `redealRefusal`.
    int redealLimit = 0;
    QString redealRefusal;
    // A foundation's top card may be lifted back into play.
    bool foundationTopsPlay = false;
    bool everyCardFaceUp = false;
    // The layout, in card widths and heights from the block's top-left corner.
    double width = 7;
    double foundationColumn = 0;
    double stockColumn = 6, stockRow = 0;
    double wasteColumn = 5;
    double wasteRow = 0;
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
