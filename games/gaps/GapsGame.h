#pragma once
#include <QString>
#include <span>

#include "games/common/PatienceGame.h"

// The gaps games: four rows of single-card places dealt face up, the Aces taken out so
// that four gaps open. A gap takes the card one rank above the card to its left, in its
// suit; the first place of a row takes a 2. A row is in order from its first place while
// it holds the 2 and the next cards of the 2's suit: the run of the row. A redeal button
// under the rows gathers every card not yet in a run, shuffles them and deals them back
// leaving one gap after each run. Won when every row holds its suit from the 2 up and
// ends in a gap. Created in this order, which fixes the stack IDs: the places row by row,
// the redeal button, the holder of the cards out of play.
class GapsGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // The rows centred, a tenth of a card height apart, the redeal button a row lower.
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  StackClass* RedealButton() const { return Group(mButton).front(); }
  StackClass* Holder() const { return Group(mHolder).front(); }
  // The places of row 0..3, left to right.
  std::span<StackClass* const> Row(int row) const;
  // How many places the run of the row fills from its first place (0: no 2 there).
  int RunLength(int row) const;

 protected:
  struct Setup {
    int rowLength = 13;
    int highestRank = 13;  // the cards above it are out of play from the start
    int redeals = 2;
    QString redealRefusal;  // said once the redeals are used up
  };
  GapsGame(QString name, Setup setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  void Press(StackClass* pile, int x, int y) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  // A double click sends a card to the one gap that takes it.
  StackClass* FoundationFor(const CardClass* card) const override;
  // Nothing plays by itself.
  std::vector<StackClass*> AutoPlayPiles() const override { return {}; }
  bool IsWon() const override;

 private:
  // The place's index in the grid, or -1.
  int IndexOf(const StackClass* pile) const;
  bool IsRowStart(int index) const { return index % mSetup.rowLength == 0; }
  // How many places from `start` hold `two` and the cards that follow it in its suit.
  int RunFrom(const CardClass* two, int start) const;
  void Redeal();
  // The gathered cards back onto every place after the first gap of its row.
  void DealBack();

  Setup mSetup;
  int mButton = -1;
  int mHolder = -1;
};
