#pragma once
#include <QString>
#include <vector>

#include "cards/CardClass.h"
#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// What Pyramid and Ziggurat share: single cards laid out in overlapping rows, a stock
// dealt one card at a time onto two waste piles, and a discard pile that takes Kings
// alone (pressed) and pairs whose ranks total 13 (one card dragged onto the other).
// A card plays only while the piles of the next row that lie over it are empty. The
// discard pile is the games' one foundation: every card on it wins. The games give
// their rows, texts and a few rule differences through the setup; Ziggurat also
// redeals the stock.
class ThirteensGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetStackPositions() override;

  const std::vector<StackClass*>& Wastes() const { return PilesOf(PileRole::Waste); }
  StackClass* Discard() const { return Foundations().front(); }

  // A card pairs with one whose rank makes 13 with its own.
  static constexpr rules::Build kPairs{
      [](const CardClass* top, const CardClass* moving) { return top && moving && top->mRank + moving->mRank == 13; },
      "Remove cards in pairs totaling 13. Remove Kings singly."};

  // One row of the tableau: its top edge in card heights below the margin of 5 and
  // the left edge of each pile in card widths right of the left margin.
  struct Row {
    double y;
    std::vector<double> x;
  };

 protected:
  struct Setup {
    std::vector<Row> rows;
    QString tableauHelp = kPairs.Help("Tableau");
    PlaceholderKind stockPlaceholder = PlaceholderKind::None;
    QString stockHelp = QStringLiteral("Stock: Deals 1 card to the first waste pile. No redeals.");
    // The suit whose thirteen cards go under the stock, Ace lowest, before the deal (0: none).
    int suitUnderStock = 0;
    // Whether a drop that makes no pair still ends the search for a partner (the card
    // then goes back) instead of trying the pile overlapped next.
    bool firstCandidateDecides = false;
  };
  ThirteensGame(QString name, Setup setup);

  // Uncovered tableau cards, front row first, then the stock and the waste piles.
  StackClass* PileAt(int x, int y) const override;
  void Press(StackClass* pile, int x, int y) override;
  // The card showing on the first waste pile moves over to the second, then the stock's
  // top card comes face up onto the first; one snapshot and one move.
  void PressStock(StackClass* stock) override;
  bool Drop(StackClass* pile) override;
  // No card is ever sent home: a double click and automatic play move nothing.
  std::vector<StackClass*> PlayPiles() const override { return {}; }

 private:
  struct Spot {
    int row;
    double x;
    double y;
    std::vector<size_t> covering;  // tableau indices
  };
  // The piles of the next row that lie over this one; none for a pile off the tableau.
  std::vector<StackClass*> PilesOver(const StackClass* pile) const;
  // Holds a card, and every pile over it is empty.
  bool IsUncovered(const StackClass* pile) const;

  Setup mSetup;
  std::vector<Spot> mSpots;          // one per tableau pile, in creation order
  std::vector<size_t> mPressOrder;   // front row first, left to right within a row
};
