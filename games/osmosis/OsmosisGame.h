#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"

// The Osmosis games: one deck; four reserves of four cards whose end cards play; four
// foundations, each of one suit in any order of rank, each after the first taking only
// ranks that already lie on the one before it; a stock dealt three cards at a time into a
// fan over the waste pile, turned over without limit. Every move is a press: the pressed
// pile's top card goes to its foundation when it may; nothing is ever dragged, and a
// double click is two presses. Created in this order, which fixes the stack IDs saved
// games record: foundations, reserves, stock, waste pile, fan.
class OsmosisGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;

  // The latest three-card deal, spread over the waste pile; only its top card plays.
  StackClass* Fan() const { return Group(mFan).front(); }

 protected:
  struct Setup {
    QString reserveHelp = QStringLiteral("Reserve: End card available for play.");
    ::Fan reserveFan = kFanRight;
    int reserveFaceDown = 0;  // of the four cards a reserve is dealt, the lowest face down
    // Foundations after the first are founded only by the rank of the first's first card,
    // which every empty foundation shows; otherwise by any card whose suit has none yet.
    bool foundedByBaseRank = true;
    // Places in card widths: the foundations' column and the waste pile's; the stock
    // stands a card and a half right of the waste pile, the end of the layout.
    double foundationColumn = 2;
    double wasteColumn = 6.5;
  };
  OsmosisGame(QString name, Setup setup);

  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  StackClass* PileAt(int x, int y) const override;
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  void BeforeFlightHome(CardClass* card) override;
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  std::vector<StackClass*> AutoPlayPiles() const override;

 private:
  // The fan while it holds cards, else the waste pile beneath it.
  StackClass* InPlay() const;
  void ShowBaseRank();

  Setup mSetup;
  int mFan = 0;
};
