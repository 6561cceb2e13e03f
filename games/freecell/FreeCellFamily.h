#pragma once
#include <QString>
#include <initializer_list>
#include <span>
#include <vector>

#include "cards/PlaceholderKind.h"
#include "engine/GameClass.h"

class CardClass;
class StackClass;

// Piles, layout and deal steps that the free-cell games share. Buffalo Bill derives
// straight from GameClass and uses these on the piles it passes.
namespace freecells {

inline const QString kFoundationUpHelp = QStringLiteral("Foundation: Builds upward in suit.");
inline const QString kReserveHelp = QStringLiteral("Reserve: Can hold 1 card.");

// A pile made through the table: its empty picture, help text and full count.
StackClass* CreatePile(PlaceholderKind placeholderKind, const QString& helpText, int fullCount = 0);
// A column fanned downward (0.26 of a card over a face-up card, 0.07 over a face-down
// one) that turns up a face-down card left on top.
StackClass* CreateColumn(PlaceholderKind placeholderKind, const QString& helpText);

// Half the width the table has beyond `columns` card widths, never below `floor`.
int LeftMargin(int columns, int floor);

// Free Cell's table: foundations and cells in a row nine cards wide with a gap of one
// card between them; the columns a tenth of a card lower, shifted half a card right.
void PlaceCellsOverColumns(std::span<StackClass* const> foundations, std::span<StackClass* const> reserves,
                           std::span<StackClass* const> tableaus);

// Forgets every card of these piles (the deck's shuffle has already let them go).
void EmptyPiles(std::span<StackClass* const> piles);
// Draws `count` cards onto the pile, turning each face up once it lies there.
void DealFaceUp(StackClass* pile, int count);

}  // namespace freecells

// The games with one row of foundations built up in suit from the Ace, columns fanned
// downward and cells of one card. Each game keeps its pile fields, lists them, and gives
// its rules; presses, drops, double clicks, automatic play and the win test are these.
class CellGameClass : public GameClass {
 public:
  using PileList = std::vector<StackClass*>;

  void InitialDeal() override;
  void MouseDown(int x, int y) override;
  void MouseUp(int x, int y) override;
  void MouseDoubleClick(int x, int y) override;
  void AutoPlay() override;
  void CheckForWin() override;
  // Foundations and cells in a row over the columns (see PlaceCellsOverColumns).
  void SetStackPositions() override;
  void SetDataAfterRestore() override {}

  virtual PileList Foundations() const = 0;
  virtual PileList Tableaus() const = 0;
  virtual PileList Reserves() const = 0;

 protected:
  struct Rules {
    // How a column builds, and how the cards of a lifted run lie.
    bool (*builds)(const CardClass* top, const CardClass* moving) = nullptr;
    // An empty column takes only a King and gives no room for moving runs.
    bool kingsOnlyOnEmptyColumns = false;
    // A foundation's top card may be lifted back into play.
    bool foundationTopsPlay = false;
    // A card lifted from a cell cannot be dropped back on it as a move.
    bool cellRefusesOrigin = false;
    // Cards dealt face up to each column, in column order, then one to each of the
    // first `cellsDealt` cells.
    std::vector<int> columnDeal;
    int cellsDealt = 0;
  };

  CellGameClass(const QString& name, Rules rules);

  bool CheckCardForAutoPlay(CardClass* card) override;

  // Clears the table and creates the foundations, the columns and the cells, in that
  // order (the order fixes the stack IDs that saved games store), then places them.
  void CreatePiles(std::initializer_list<StackClass**> foundations, std::initializer_list<StackClass**> tableaus,
                   PlaceholderKind columnPlaceholder, const QString& columnHelp, std::initializer_list<StackClass**> reserves);

 private:
  // Tableau piles, then reserves: the order of double clicks, automatic play and the win.
  PileList PlayPiles() const;
  // How many cards may lie above a lifted card, or move onto an empty column.
  int RoomForRun() const;

  Rules mRules;
};
