#pragma once
#include <QString>
#include <vector>

#include "cards/CardClass.h"
#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// What Baroness, Exit, Fifteens, Fourteen Out and Juvenile share: tableau piles of
// face-up cards in one or two rows, and a discard pile that cards reach only by the
// game's own removals, never by a double click or automatic play; it is the games' one
// foundation, so every card on it wins. Where the game has a pair rule, the top card of
// a tableau pile or holder dragged onto the top card of another leaves with it when the
// two pair: the dragged card first, then its partner. Each game declares what follows
// the tableau (the discard pile among it) in its own constructor.
// The Monte Carlo games build on it too (games/montecarlo/MonteCarloGame).
class PairingGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;

  StackClass* Discard() const { return Foundations().front(); }

  // Two cards pair when their ranks total 14.
  static constexpr rules::Build kFourteens{
      [](const CardClass* top, const CardClass* moving) { return top && moving && top->mRank + moving->mRank == 14; },
      "Remove cards in pairs totaling 14."};

 protected:
  struct Setup {
    std::vector<int> dealt;  // the face-up cards dealt to each tableau pile, one entry a pile
    rules::Build pairs;      // which two top cards leave together; none: nothing is dragged
    QString tableauHelp;     // empty: the pair rule's words
    Fan tableauFan = {.upY = 0.26};
    bool tableauAutoFlip = false;  // a face-down card left on top turns up
    // A block `width` card widths wide, centred: the first `firstRow` tableau piles side
    // by side at its top, the others from its left edge `secondRow` card heights lower.
    double width = 0;
    size_t firstRow = 0;
    double secondRow = 0;
    double discardColumn = 0;
    double discardRow = 0;
  };
  PairingGame(QString name, Setup setup);

  static PileRow DiscardRow();
  // Tableau piles and holders (reserves) give and take pairs.
  bool IsPairPile(const StackClass* pile) const;
  // A pair runs AfterMove(the dragged card's pile, its partner's) before the win test.
  bool Drop(StackClass* pile) override;
  std::vector<StackClass*> PlayPiles() const override { return {}; }

 private:
  Setup mSetup;
};
