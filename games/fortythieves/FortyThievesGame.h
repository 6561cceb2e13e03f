#pragma once
#include <QString>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The two-deck Forty Thieves games: eight foundations built up in suit from the Ace, a
// row of columns under them, and a stock that deals one card to a waste pile, in most of
// them never redealt. The games differ in their columns, deal, build and redeals, given by
// the setup.
class FortyThievesGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // The columns side by side with the foundations centred over them, and the stock and
  // waste pile half a card width to their right; the whole block centred when it fits.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  static const QString kStockHelp;

 protected:
  struct Setup {
    int columns = 10;
    rules::Build build;
    const char* buildNote = nullptr;  // a sentence the tableau's help text adds
    bool liftsRuns = false;  // a run the build allows lifts from a column as one
    double tableauFaceDownY = 0.0;
    bool tableauAutoFlip = true;
    // A face-down end card takes any card, and a press turns it up: an undo step, and a
    // move of its own when `turnUpCounts`.
    bool faceDownTakesAny = false;
    bool turnUpCounts = false;
    bool fanWaste = false;
    QString stockHelp = kStockHelp;
    // How often the empty stock takes the waste pile back (mExtraData counts them); the
    // stock's help text then tells how many are left.
    int redeals = 0;
    // The deal: cards per column, the lowest `dealtFaceDown` of them left face down.
    int dealt = 4;
    int dealtFaceDown = 0;
  };
  FortyThievesGame(QString name, const Setup& setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  // A card put back on its own foundation is a move of its own.
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Foundation); }

 private:
  Setup mSetup;
};
