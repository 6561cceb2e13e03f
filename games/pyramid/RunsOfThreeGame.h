#pragma once
#include <QString>

#include "cards/CardClass.h"
#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// What Triple Alliance and Triplets share: every card dealt face up to eighteen tableau
// piles in two rows; a press plays a pile's end card onto the builder when it is one rank
// below the builder's top card (any suit, King below Ace), and each run of three goes to
// the discard pile at once. Nothing is ever picked up. The games differ only in the
// values of their setup.
class RunsOfThreeGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // Eleven columns: the first row holds tableau piles 1 to 11; the second 12 to 18, then
  // the builder and the discard pile each one column apart.
  void SetStackPositions() override;

  StackClass* Discard() const { return Foundations().front(); }
  StackClass* Builder() const { return Group(mBuilderRow).front(); }

  // One rank lower in any suit, King below Ace.
  static constexpr rules::Build kDownConsecutive{
      [](const CardClass* top, const CardClass* moving) {
        return top && moving && top->IsConsecutiveHigherThan(moving);
      },
      "Build 3 cards downward consecutively, regardless of suit or color."};

 protected:
  struct Setup {
    int dealtToFirstSixteen = 0;
    int dealtToLastTwo = 0;
    double secondRow = 0;  // top edge of the second row, in card heights below the margin of 5
    int winningDiscards = 0;
  };
  RunsOfThreeGame(QString name, const Setup& setup);

  // Only the builder takes a card, up to a run of three: nothing goes to the discard
  // pile by a double click or automatic play.
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // The whole move happens at the press.
  void Press(StackClass* pile, int x, int y) override;
  bool IsWon() const override;

 private:
  void DiscardRun();

  Setup mSetup;
  int mBuilderRow = 0;
};
