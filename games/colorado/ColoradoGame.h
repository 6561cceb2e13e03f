#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "games/common/CardGrid.h"
#include "games/common/PatienceGame.h"
#include "games/common/TwoSided.h"

// The Colorado games: two decks, foundations that take every card, and a tableau of
// single cards (or of two, fanned) that only ever give their top card to a foundation
// and take cards only from the piles that feed them: the stock, the waste pile or the
// reserves. Most have two-sided foundations, four on the left built up in suit from the
// Ace and four on the right down in suit from the King, each suit beginning one pile on
// each side. A tableau pile that a card going home empties is refilled at once in some.
// The game is won when every card is home. Created in this order, which fixes the stack
// IDs saved games record: foundations, tableau, then the game's own piles (stock, waste
// pile, reserves).
class ColoradoGame : public PatienceGame {
 public:
  void InitialDeal() override;
  void SetDataAfterRestore() override;
  int32_t GetNumRedealsLeft() override { return mSetup.redeals ? mSetup.redeals - mExtraData : 0; }

  const std::vector<StackClass*>& LeftFoundations() const { return mSides.Left(); }
  const std::vector<StackClass*>& RightFoundations() const { return mSides.Right(); }

 protected:
  enum class StockUse {
    ToWaste,   // a press deals its top card face up onto the waste pile
    TopPlays,  // face down but for its top card, which plays like a tableau card
    FaceUp,    // face up, its top card plays like a tableau card
    Own,       // a press does what the game says (PressStock)
  };
  // How a tableau pile a card going home emptied is refilled, inside that move.
  enum class Refill {
    None,
    EveryFromStock,          // every empty pile in turn from the stock
    EveryFromStockOrWaste,   // every empty pile in turn from the stock, then the waste pile
    LastFromWasteOrStock,    // the last empty pile from the waste pile, or the stock
  };
  struct Setup {
    // The foundations' rows; none for the two-sided foundations.
    std::vector<PileRow> foundations = {};
    // Cards taken out of the deck onto the foundations in turn, by rank and suit, first.
    std::vector<std::pair<int, int>> startCards = {};
    int tableau = 20;
    QString tableauHelp = {};
    PlaceholderKind tableauEmpty = PlaceholderKind::Blank;
    ::Fan tableauFan = kSquared;
    int holds = 0;  // the most cards a tableau pile holds; 0 for no limit
    std::vector<PileRole> feeders = {};  // the piles whose top cards a tableau pile takes
    Refill refill = Refill::None;
    StockUse stock = StockUse::ToWaste;
    int redeals = 0;  // how often the empty stock takes the waste pile back
  };
  ColoradoGame(QString name, Setup setup);

  // Start cards: an Ace of spades, hearts, clubs and diamonds on the left, a King of each
  // on the right.
  static const std::vector<std::pair<int, int>> kAcesAndKings;

  // The games of two lines of two-card piles fed from the waste pile (Double Line,
  // Grandfather's Patience): their setup, their stock and waste pile, and their layout,
  // 10 card widths with the waste pile and the stock under the middle columns.
  static Setup TwoCardLines(int redeals);
  void DeclareStockAndWaste(const QString& stockHelp, const QString& wasteHelp);
  void PlaceOverWasteAndStock() const;

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // A press that deals from the stock goes there alone; elsewhere the uppermost tableau
  // pile at the point (neighbours share an edge), or else the first pile.
  StackClass* PileAt(int x, int y) const override;
  // A pile lifts its top card wherever it is pressed.
  void Press(StackClass* pile, int x, int y) override;
  void PressStock(StackClass* stock) override;
  bool Drop(StackClass* pile) override;
  void AfterMove(StackClass* from, StackClass* to) override;
  std::vector<StackClass*> PlayPiles() const override;
  // Every play pile at the point offers its top card: the others, then each tableau pile.
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  StackClass* FoundationFor(const CardClass* card) const override;

  // Layouts. The two-sided foundations in the top row, the left four from the first
  // column and the right four to the last of a block `width` cards wide, the tableau in
  // two rows under them; returns the grid for the game's own piles.
  CardGrid PlaceInRows(double width, double secondRow) const;
  // The left foundations in the first column, the right in column `rightColumn`, the
  // tableau between them in rows of five from column `tableauColumn`.
  CardGrid PlaceInColumns(double width, double tableauColumn, double rightColumn) const;

 private:
  bool StockPlays() const { return mSetup.stock == StockUse::TopPlays || mSetup.stock == StockUse::FaceUp; }
  void RefillSpaces();

  Setup mSetup;
  TwoSidedFoundations mSides{this, {.firstRank = 1, .build = rules::kUpInSuit},
                             {.firstRank = 13, .build = rules::kDownInSuit}};
};
