#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The Bristol games: foundations built up, tableau piles built down one card at a time,
// waste piles beside a stock that either deals one card onto each waste pile or lies
// open, its top card played like any other; in some games a row of one-card reserves
// refilled from the stock. Created in this order, which fixes the stack IDs saved games
// record: foundations, tableau, reserves, stock, waste piles. No redeal.
class BristolGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetDataAfterRestore() override;

 protected:
  // Who may fill an empty tableau pile.
  enum class Spaces { Nobody, StockOrWaste, Anyone };

  struct Setup {
    int foundations = 4;
    rules::Build foundationBuild = rules::kUpAnySuit;
    // The deal starts the first foundation, and that card's rank starts every foundation;
    // otherwise they start from the Ace.
    bool baseCard = false;
    rules::Build build = rules::kDownAnySuit;
    PlaceholderKind tableauPlaceholder = PlaceholderKind::Blank;
    int dealt = 1;               // face-up cards dealt onto each tableau pile
    bool kingsUnder = false;     // Kings dealt to a pile go to its bottom
    bool liftsRuns = false;      // a card lifts with those on it while they follow the build
    Spaces spaces = Spaces::Anyone;
    int reserves = 0;            // of one card each, refilled from the stock
    // The stock's top card lies face up and is played from it; otherwise a press on the
    // stock deals one card onto each waste pile.
    bool openStock = false;
    int wastes = 3;
  };
  BristolGame(QString name, Setup setup);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override { return mSetup.build(top, moving); }
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  void PressStock(StackClass* stock) override;
  bool Drop(StackClass* pile) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  // Tableau, waste piles, reserves, then an open stock's top card.
  std::vector<StackClass*> PlayPiles() const override;

 private:
  // The rank every foundation starts from; 0 before the deal gives one.
  int StartRank() const;

  Setup mSetup;
};
