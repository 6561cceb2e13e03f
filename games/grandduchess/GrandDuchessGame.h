#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/TwoSided.h"

// The Grand Duchess games: two decks; four foundations on the left built up in suit from
// the Ace and four on the right built down in suit from the King, each suit founding one
// pile on each side; four columns between them whose end cards play to the foundations
// only; a row of 34 overlapping waste piles of one card each. A stock press deals a card
// to the end of each column and two face down to the first empty waste piles; the press
// that empties the stock turns the waste face up, and only then do waste cards play. The
// empty stock gathers the waste piles and the columns back three times; the last pass
// deals to the columns only. Created in this order, which fixes the stack IDs saved
// games record: left foundations, right foundations, columns, waste piles, stock.
class GrandDuchessGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override;

  const std::vector<StackClass*>& LeftFoundations() const { return mSides.Left(); }
  const std::vector<StackClass*>& RightFoundations() const { return mSides.Right(); }
  const std::vector<StackClass*>& Wastes() const { return PilesOf(PileRole::Waste); }

 protected:
  struct Setup {
    // The deal starts every foundation with its base card: one Ace and one King a suit.
    bool dealsBaseCards = false;
    // A stock press counts its move once the waste cards are dealt and turned up.
    bool countsDealLast = false;
  };
  GrandDuchessGame(QString name, Setup setup);

  StackClass* PileAt(int x, int y) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // Nothing is built on a column, not even an empty one.
  bool FillsSpace(const StackClass* /*pile*/, const CardClass* /*moving*/, int /*count*/) const override {
    return false;
  }
  bool Drop(StackClass* pile) override;
  void PressStock(StackClass* stock) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  void BeforeFlightHome(CardClass* card) override;
  std::vector<StackClass*> PlayPiles() const override;
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  StackClass* FoundationFor(const CardClass* card) const override;

 private:
  void DealToColumnsAndWaste(StackClass* stock);
  void GatherIntoStock(StackClass* stock);

  Setup mSetup;
  TwoSidedFoundations mSides{this, {.firstRank = 1, .build = rules::kUpInSuit},
                             {.firstRank = 13, .build = rules::kDownInSuit}};
};
