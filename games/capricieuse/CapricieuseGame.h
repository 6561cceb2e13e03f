#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"
#include "games/common/TwoSided.h"

// The Capricieuse games: two decks; the deal lays an Ace of each suit on four foundations
// built up in suit and a King of each suit on four built down in suit, then deals the
// rest face up to twelve columns, each card that fits a foundation going there at once
// (no move, no score). Columns build up or down in suit one card at a time and take any
// card when empty; only end cards move. Created in this order, which fixes the stack IDs
// saved games record: upward foundations, downward foundations, columns, and the redeal
// pile in the games that have one.
class CapricieuseGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  const std::vector<StackClass*>& UpFoundations() const { return mSides.Left(); }
  const std::vector<StackClass*>& DownFoundations() const { return mSides.Right(); }
  // The pile pressed to gather and deal the columns again; null where there is none.
  StackClass* RedealButton() const { return mButton < 0 ? nullptr : Group(mButton).front(); }

 protected:
  struct Setup {
    rules::Build build = rules::kUpOrDownInSuit;
    // Where the first foundation stands over the columns, in card widths.
    double foundationColumn = 1;
    // A card played while dealing leaves its column's turn to the next card; otherwise
    // every column is dealt eight cards, each offered to the foundations as it lands.
    bool dealsRoundTheColumns = true;
    int redeals = 0;  // presses of the redeal pile allowed; 0: no redeal pile
  };
  CapricieuseGame(QString name, Setup setup);

  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override { return mSetup.build(top, moving); }
  void Press(StackClass* pile, int x, int y) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  StackClass* FoundationFor(const CardClass* card) const override { return mSides.FoundationFor(card); }

 private:
  // The card, just dealt face up, straight onto the foundation that takes it; whether
  // one did.
  bool PlayWhileDealing(CardClass* card);
  void DealBack();

  Setup mSetup;
  // Every foundation holds its base card from the deal on, so only their builds apply.
  TwoSidedFoundations mSides{this, {.firstRank = 1, .build = rules::kUpInSuit},
                             {.firstRank = 13, .build = rules::kDownInSuit}};
  int mButton = -1;
};
