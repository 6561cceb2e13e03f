#pragma once
#include <QString>
#include <vector>

#include "games/common/PatienceGame.h"
#include "games/common/Rules.h"

// The Eight Away games: two packs, a row of eight piles each begun by a given rank (a
// King or a Queen; in Xerxes and Zingara the rank begins a foundation instead, and the
// row is plain tableau). The row is dealt at once, a starting card moving the deal on to
// the next pile, or fed one card at a time from the stock the same way. Only the end card
// of a row pile moves (Eight Away also lifts runs in suit) and the card that begins a
// pile never leaves it. The games differ in their foundations, what the row builds once
// the stock is used up, their reserves and Queen Row, and where the piles stand.
class EightAwayGame : public PatienceGame {
 public:
  // One group of eight foundations.
  struct Home {
    rules::Build build;
    int first = 1;  // the rank an empty one takes
    int last = 12;  // the rank that completes one (for the help text)
    int full = 12;  // cards of a complete one: it takes nothing more
    PlaceholderKind placeholder = PlaceholderKind::Ace;
  };

  void InitialDeal() override;
  void SetStackPositions() override;
  // The Queen Row's piles, or none.
  const std::vector<StackClass*>& QueenPiles() const;

 protected:
  // Where the piles stand.
  enum class Layout {
    ReserveColumns,   // foundations over the row, two columns of reserves beside them
    StockBeside,      // foundations over the row, the stock beside the row
    FoundationWings,  // the row along the top between two blocks of foundations, the stock under the right one
    QueenBlock,       // a block of Queen piles left of the foundations over the row, the stock beside the row
    ThreeRows,        // Queen Row, foundations, row
    TwoRows,          // foundations over the row, the cards out of play off the table
  };
  // What a pile of the row that holds nothing but its starting card takes.
  enum class LoneStarter { Builds, TakesAny, TakesNothing };
  // What the Queen Row is, where a game has one.
  enum class QueenRow { None, Home, Builds };

  struct Setup {
    int starter = 13;  // the rank that begins each pile (of the row, or of the foundations)
    bool starterBeginsFoundation = false;
    QString rowHelp;
    // How the row builds (a null build takes nothing), once the stock is used up.
    rules::Build build;
    LoneStarter loneStarter = LoneStarter::Builds;
    bool liftsRuns = false;  // a run down in suit lifts, not only the end card
    std::vector<Home> foundations;
    bool stock = false;  // the row is fed from a stock, its starting card of spades dealt
    QString stockHelp;
    QueenRow queens = QueenRow::None;
    QString queenHelp;
    int reserves = 0;  // one card each
    bool acesStart = false;  // eight Aces start the foundations
    // Ranks put out of play before the deal (0: none), both copies of every suit.
    int setAsideFrom = 0, setAsideTo = 0;
    // A dealt card up to this rank goes onto a foundation that takes it (0: none).
    int dealPlaysHomeUpTo = 0;
    Layout layout = Layout::TwoRows;
  };
  EightAwayGame(QString name, Setup setup);
  // The games whose stock feeds a Queen Row between foundations up from the Six and down
  // from the Five (Intrigue, Laggard Lady).
  static Setup QueenRowBetweenFoundations();
  // The games whose stock feeds a King Row beside a Queen Row that is home for the Queens
  // (King and Queen, Salic Law).
  static Setup KingRowBesideQueens(LoneStarter loneStarter);

  bool CanLift(const StackClass* pile, const CardClass* card) const override;
  bool Takes(const StackClass* pile, const CardClass* moving, int count) const override;
  // A reserve takes its card back, as a move.
  bool TakesBack(const StackClass* pile) const override;
  bool CountsPutBack(const StackClass* pile) const override { return Is(pile, PileRole::Cell); }
  void PressStock(StackClass* stock) override;
  std::vector<StackClass*> DoubleClickPiles(int x, int y) const override;
  bool IsWon() const override;

  // Whether an empty foundation may be started now.
  virtual bool MayStart(const StackClass* /*foundation*/) const { return true; }
  // The foundations of the group the pile belongs to (empty for any other pile).
  const std::vector<StackClass*>& HomeGroupOf(const StackClass* pile) const;
  bool StockUsedUp() const { return !Stock() || Stock()->IsEmpty(); }
  // Piles of these that hold cards.
  static int Begun(rules::Piles piles);

 private:
  const Home* HomeOf(const StackClass* pile) const;
  StackClass* Holder() const;
  // Where the stock's top card goes: a starting card to the next empty pile, any other
  // card onto the pile begun last.
  StackClass* RowPileFor(const CardClass* card) const;
  void DealRow();

  Setup mSetup;
  std::vector<int> mHomeGroups;  // declaration index of each group of mSetup.foundations
  int mQueenGroup = -1;
  int mHolderGroup = -1;
};
