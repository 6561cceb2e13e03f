#pragma once
#include <QString>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The two-deck Forty Thieves games: eight foundations built up in suit from the Ace, a
// row of columns under them, and a stock that deals one card to a waste pile and never
// redeals. The games differ in their columns, deal and build, given by the setup.
class FortyThievesGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // The columns side by side with the foundations centred over them, and the stock and
  // waste pile half a card width to their right; the whole block centred when it fits.
  void SetStackPositions() override;

  static const QString kStockHelp;

 protected:
  struct Setup {
    int columns = 10;
    rules::Build build;
    const char* buildNote = nullptr;  // a sentence the tableau's help text adds
    double tableauFaceDownY = 0.0;
    bool tableauAutoFlip = true;
    bool fanWaste = false;
    QString stockHelp = kStockHelp;
    // The deal: cards per column, the lowest `dealtFaceDown` of them left face down.
    int dealt = 4;
    int dealtFaceDown = 0;
    // The foundations' build from their Aces; its words make their help text.
    rules::Build foundationBuild = rules::kUpInSuit;
    // The eight Aces are taken out of the deck onto the foundations before the deal.
    bool acesDealt = false;
    PlaceholderKind tableauEmpty = PlaceholderKind::Blank;
    PlaceholderKind stockEmpty = PlaceholderKind::None;
  };
  FortyThievesGame(QString name, const Setup& setup);

  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  // A card put back on its own foundation is a move of its own.
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Foundation); }

 private:
  Setup mSetup;
};
