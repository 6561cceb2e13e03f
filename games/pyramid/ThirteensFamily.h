#pragma once
#include <QString>
#include <vector>

#include "cards/PlaceholderKind.h"
#include "engine/GameClass.h"

class CardClass;
class StackClass;

// What Pyramid and Ziggurat share: single cards laid out in overlapping rows, a stock
// dealt one card at a time onto two waste piles, and a discard pile that takes Kings
// alone (pressed) and pairs whose ranks total 13 (one card dragged onto the other).
// A card plays only while the piles of the next row that lie over it are empty. The
// games give their rows, texts and a few rule differences through the setup; Ziggurat
// also overrides the stock press for its redeals.
class ThirteensGame : public GameClass {
 public:
  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  // Nothing is played automatically; only the clock starts.
  void AutoPlay() override;
  void CheckForWin() override;
  void Initialize() override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void SetStackPositions() override;
  void SetDataAfterRestore() override;
  virtual void Cheat(int x, int y);

  // Tableau pile n, counted from 1 row by row from the top, left to right in a row.
  StackClass* Tableau(int n) const;
  const std::vector<StackClass*>& Tableaux() const { return mTableau; }
  // Holds a card, and every pile over it is empty.
  bool IsUncovered(const StackClass* pile) const;

  // Created after the tableau piles in this order, which fixes their stack IDs.
  StackClass* stock = nullptr;
  StackClass* wastepile1 = nullptr;
  StackClass* wastepile2 = nullptr;
  StackClass* discard = nullptr;

  static const QString kWasteHelp;
  static const QString kDiscardHelp;

  // One row of the tableau: its top edge in card heights below the margin of 5 and
  // the left edge of each pile in card widths right of the left margin.
  struct Row {
    double y;
    std::vector<double> x;
  };

 protected:
  struct Setup {
    std::vector<Row> rows;
    QString tableauHelp;
    PlaceholderKind stockPlaceholder = PlaceholderKind::None;
    QString stockHelp;
    // The suit whose thirteen cards go under the stock, Ace lowest, before the deal (0: none).
    int suitUnderStock = 0;
    // Whether a drop that makes no pair still ends the search for a partner (the card
    // then goes back) instead of trying the pile overlapped next.
    bool firstCandidateDecides = false;
  };
  ThirteensGame(QString name, Setup setup);

  bool CheckCardForAutoPlay(CardClass* card) override;
  virtual void MouseDownStock(int x, int y, StackClass* stack);
  virtual void MouseDownStack(int x, int y, StackClass* pile);
  virtual bool MouseUpStack(int x, int y, StackClass* pile);

  // One card from the stock: the card showing on wastepile1 onto wastepile2, then the
  // stock's top card face up onto wastepile1; one snapshot and one move.
  void DealFromStock(StackClass* from);
  void ShowStockCount();

 private:
  struct Spot {
    int row;
    double x;
    double y;
    std::vector<int> covering;  // 0-based tableau indices
  };
  int TableauIndex(const StackClass* pile) const;
  bool IsDropCandidate(const StackClass* pile) const;

  Setup mSetup;
  std::vector<Spot> mSpots;        // one per tableau pile, in creation order
  std::vector<int> mPressOrder;    // front row first, left to right within a row
  std::vector<StackClass*> mTableau;
};
