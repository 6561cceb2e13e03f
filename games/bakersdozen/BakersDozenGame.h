#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The Baker's Dozen games: one pack dealt into a row of columns under a row of
// foundations, no stock. Play happens on the columns; a press never lifts from a
// foundation, and the game is won when the last column is empty. The games differ in
// their columns, their builds, what a press lifts, what an emptied column takes and what
// the deal puts where, given by the setup.
class BakersDozenGame : public PatienceGame {
 public:
  void InitialDeal() override;
  // The columns side by side one row down, the foundations (and a redeal pile over the
  // last column) in the top row.
  void SetStackPositions() override;
  // Left of a limited number of redeals; 0 where there is no limit or no redeal.
  int32_t GetNumRedealsLeft() override;
  void SetDataAfterRestore() override;

  // Cards a redeal gives each column.
  static constexpr int kRedealGroup = 4;

 protected:
  struct Setup {
    // Cards dealt to each column, one column after the other; its size is the number of
    // columns.
    std::vector<int> columnDeal;
    rules::Build build;
    // A press lifts a card with the cards on it when each lies on the one below it by
    // this test (face-up cards only); none: only a column's top card lifts.
    bool (*liftsRun)(const CardClass* lower, const CardClass* upper) = nullptr;
    // An emptied column takes any card (or run) and shows a blank; otherwise it stays
    // empty and shows nothing, which gives it no area to drop on.
    bool spacesFill = false;
    // A King dealt into a column sinks to the bottom of it, under the Kings before it.
    bool kingsSink = false;
    // From the bottom, every other card of a column is dealt face down; a face-down card
    // left on top turns up.
    bool alternateFaceDown = false;
    Fan fan = {.upY = 0.26};
    int foundations = 4;
    // Aces taken out of the deck onto the first foundations before the columns are dealt.
    int acesDealt = 0;
    // A second row of foundations, built down in suit from a King; Kings sent home go
    // there.
    int kingFoundations = 0;
    // Kings taken out of the deck onto the first King foundations, as the Aces are.
    int kingsDealt = 0;
    // The least left margin of the centred layout, in pixels; then, in card widths from
    // it, where the foundations and the King foundations start.
    int minLeft = 0;
    double foundationColumn = 0;
    double kingFoundationColumn = 0;
    // A redeal pile over the last column gathers the columns and deals them out again,
    // in fours unless said otherwise below.
    bool redeals = false;
    // The redeal gathers the columns from the first and deals the cards back one to each
    // column in turn, so the last column's cards come back first.
    bool redealsOneToEach = false;
    // How many redeals a game has (0: no limit), counted in mExtraData; the last one
    // takes the redeal pile's picture away.
    int redealLimit = 0;
  };
  BakersDozenGame(QString name, Setup setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override;
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  // The columns first, then the redeal pile: a press never goes to a foundation.
  StackClass* PileAt(int x, int y) const override;
  // The redeal.
  void PressStock(StackClass* stock) override;
  StackClass* FoundationFor(const CardClass* card) const override;
  bool IsWon() const override;
  // No stock count: the redeal pile is empty between redeals.
  void ShowStatus() override {}

 private:
  bool IsKingFoundation(const StackClass* pile) const;

  Setup mSetup;
  int mKingFoundations = -1;  // their declaration
};
