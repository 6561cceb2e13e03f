#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"
#include "games/common/Texts.h"

// The Busy Aces games: foundations begun by one rank and built by one rule, a dozen or so
// tableau piles dealt one face-up card each and kept squared, so that only their top
// cards play, and a stock dealt to a waste pile (one card at a time unless a game deals
// otherwise). Only single cards move. The games differ in their builds, in who may fill
// an empty tableau pile, in the one redeal some allow and in their layout, given by the
// setup. Created in this order, which fixes the stack IDs saved games record:
// foundations, tableau, stock, waste pile (and what a game adds after them).
class BusyAcesGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override { return mSetup.redeals - mExtraData; }

 protected:
  // Who fills an empty tableau pile.
  enum class Spaces {
    FromWaste,  // the player, with a waste card only; any other card is refused with the reason
    Refilled,   // the game, at once, from the waste pile or else the stock; never the player
    Any,        // the player, with any card
  };
  enum class Layout {
    Rows,       // the foundations in a row over two rows of tableau piles
    Courtyard,  // the tableau round three sides of two rows of foundations
  };
  // A place in card units: columns of card widths, rows of card heights.
  struct Spot {
    double column = 0;
    double row = 0;
  };
  struct Setup {
    int foundations = 8;
    int startRank = 1;  // the rank an empty foundation takes, in any suit; 0: the base card's
    rules::Build foundationBuild = rules::kUpInSuit;
    // The suits of start cards taken out of the deck onto the foundations, left to
    // right, before anything else is dealt.
    std::vector<int> startCards = {};
    // After the tableau, the next card goes onto the first foundation: its rank starts
    // every foundation, and the empty ones show it.
    bool dealsBaseCard = false;
    int tableau = 12;
    rules::Build build = rules::kDownInSuit;
    PlaceholderKind tableauEmpty = PlaceholderKind::Blank;
    Spaces spaces = Spaces::FromWaste;
    QString spaceRefusal = texts::kFillFromWaste;
    int redeals = 0;  // how often the empty stock takes the waste pile back
    QString stockHelp = {};  // empty: told by the redeals
    QString wasteHelp = texts::kWasteHelp;
    Layout layout = Layout::Rows;
    // Rows: the block's width, the first column of the tableau rows, and where the waste
    // pile and the stock stand.
    double width = 8;
    double tableauColumn = 0;
    Spot waste = {7, 1.1};
    Spot stock = {7, 2.1};
  };
  BusyAcesGame(QString name, Setup setup);

  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override { return mSetup.build(top, moving); }
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Drop(StackClass* pile) override;
  void PressStock(StackClass* stock) override;
  void AfterMove(StackClass* from, StackClass* to) override;

  // The rank every foundation starts with; 0 while no base card fixes it.
  int StartRank() const;

 private:
  // Every foundation shows the base rank while empty, once there is one.
  void ShowBaseRank();

  Setup mSetup;
};
