#pragma once
#include <QString>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"
#include "games/common/Texts.h"

// The Windmill games: foundations most of which the deal begins, single-card tableau
// piles round them, and a stock dealt one card at a time to a waste pile, in some games
// turned over again once or twice. The piles are squared, so only top cards show, and
// only single cards move. The game is won when the stock, the waste pile and the tableau
// are empty. Each game declares its piles in its own order, ending with the stock and
// the waste pile (DeclareStockAndWaste), deals its first cards (DealStartCards) and
// places its piles; the rest of the deal is one face-up card on each tableau pile and
// the stock. Pile rows of the role Other (a King or Aces laid aside) never play.
class WindmillGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override { return mSetup.redeals ? mSetup.redeals - mExtraData : 0; }

 protected:
  // What the player may put on an empty tableau pile.
  enum class Spaces { AnyCard, WasteCard, Nothing };
  // Whether the game fills a tableau pile that a card going home empties, inside that
  // move, and from where: the first of the two piles that has a card gives its top card.
  enum class Refill { None, StockThenWaste, WasteThenStock };
  struct Setup {
    int startRank = 0;  // what an empty foundation takes; 0 for foundations the deal begins
    rules::Build foundationBuild = rules::kUpInSuit;
    rules::Build build = {};  // how a tableau pile with a card is built on (not at all by default)
    Spaces spaces = Spaces::AnyCard;
    Refill refill = Refill::None;
    int redeals = 0;          // how often the empty stock takes the waste pile back
    bool reshuffles = false;  // the stock is shuffled after each redeal
    QString stockHelp = {};   // empty: told by the redeals
    QString wasteHelp = texts::kWasteHelp;
  };
  WindmillGame(QString name, Setup setup);

  // The last two rows of every game's pile table.
  void DeclareStockAndWaste();
  // A row of tableau piles of one card each, never built on, squared, blank when empty.
  static PileRow OneCardTableau(int count, const QString& help = kOneCardHelp);
  static const QString kOneCardHelp;
  // The windmill: eight tableau piles in the arms of a cross round the hub, the four
  // foundations in the corners between the arms, the stock over the waste pile at the
  // right; 7 card widths, centred, and 5.5 card heights.
  void PlaceWindmill(StackClass* hub) const;
  // The deal's first cards, before the tableau and the stock.
  virtual void DealStartCards() {}

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  bool Builds(const CardClass* top, const CardClass* moving) const override { return mSetup.build(top, moving); }
  bool FillsSpace(const StackClass* pile, const CardClass* moving, int count) const override;
  void PressStock(StackClass* stock) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  bool IsWon() const override;

 private:
  Setup mSetup;
};
