#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The Beleaguered Castle games: open games of face-up tableau piles fanned sideways in
// two columns, left and right of a column (or two) of foundations. Only a pile's top card
// moves, one card at a time; an empty pile takes any card. The games differ in their
// builds, their deal and how many piles stand where, given by the setup.
class BeleagueredCastleGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // The tableau piles in rows 1.1 card heights apart, the foundations level with the
  // last four rows; a stock and waste pile, where a game has them, below the foundations.
  void SetStackPositions() override;

 protected:
  struct Setup {
    // Face-up cards dealt to each tableau pile, one pile after the other; its size is
    // the number of piles.
    std::vector<int> columnDeal;
    rules::Build build;
    int foundations = 4;
    // How a foundation holding cards builds; an empty one takes an Ace.
    rules::Build foundationBuild = rules::kUpInSuit;
    PlaceholderKind foundationPlaceholder = PlaceholderKind::Ace;
    // The Aces are taken out of the deck first and start the foundations: spades,
    // hearts, clubs, diamonds, and again with a second pack.
    bool acesStart = false;
    // A dealt card that a foundation takes goes there instead of onto its pile.
    bool dealPlaysHome = false;
    // In card widths: the block's width, the (first) foundation column and the right
    // tableau column; the left column stands at 0.
    double width = 8;
    double foundationColumn = 3.5;
    double rightColumn = 5;
    // The first half of the piles fills the left column and the second half the right;
    // otherwise they alternate, left and right, row by row.
    bool columnsInTurn = false;
  };
  BeleagueredCastleGame(QString name, Setup setup);

  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  // A press never goes to a foundation: nothing on one lifts, and a long fan lying over
  // one must still lift its top card.
  StackClass* PileAt(int x, int y) const override;

 private:
  Setup mSetup;
};
