/*
 * Turns a Setup into a complete free-cell game on PatienceGame: the constructor declares the pile
 * rows from it, InitialDeal deals by it, and the overridden questions about lifting, building,
 * filling and putting back answer from it. PatienceGame runs the play and asks those questions.
 * mSetup does not change after construction, while the free room is counted afresh from the piles
 * at each question.
 */
#include "games/freecell/FreeCellGame.h"

#include <utility>

#include "cards/CardClass.h"
#include "cards/StackClass.h"
#include "games/common/CardGrid.h"
#include "games/common/Play.h"

PileRow FreeCellGame::CellRow(int count) {
  return {.role = PileRole::Cell,
          .count = count,
          .placeholder = PlaceholderKind::LetterR,
          .help = QStringLiteral("Reserve: Can hold 1 card."),
          .fan = kSquared};
}

FreeCellGame::FreeCellGame(QString name, Setup setup) : PatienceGame(std::move(name)), mSetup(std::move(setup)) {
  // Created in this order, which fixes the stack IDs saved games record.
  Declare(FoundationRow(4));
  // The length of columnDeal decides how many columns there are, so InitialDeal finds exactly one
  // entry for each column.
  Declare({.role = PileRole::Tableau,
           .count = static_cast<int>(mSetup.columnDeal.size()),
           .placeholder = mSetup.kingsOnlyOnEmptyColumns ? PlaceholderKind::King : PlaceholderKind::Blank,
           .help = mSetup.build.Help("Tableau"),
           .fan = mSetup.columnFan,
           .autoFlip = mSetup.columnsAutoFlip});
  Declare(CellRow(mSetup.cells));
}

void FreeCellGame::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Cells(), 5, 0);
  grid.PlaceRow(Tableau(), 0.5, 1.1);
}

void FreeCellGame::InitialDeal() {
  ClearPiles();
  size_t column = 0;
  for (StackClass* pile : Tableau()) play::DealFaceUp(pile, mSetup.columnDeal.at(column++));
  for (int k = 0; k < mSetup.cellsDealt; ++k) play::DealFaceUp(Cells().at(static_cast<size_t>(k)), 1);
}

// One empty cell and one empty column make room for 2, or for 1 where only Kings go on an empty
// column, since such a column cannot hold just any card for a while.
int FreeCellGame::RoomForRun() const {
  const int cells = rules::CountEmpty(Cells());
  return mSetup.kingsOnlyOnEmptyColumns ? cells : cells + rules::CountEmpty(Tableau());
}

// A column card needs an unbroken run above it as well as room for the cards on it. A foundation
// gives up its top card alone, and the null test keeps an empty foundation from matching its own
// null top card.
bool FreeCellGame::CanLift(const StackClass* pile, const CardClass* card) const {
  if (Is(pile, PileRole::Tableau)) return rules::IsRun(card, mSetup.build) && rules::CardsAbove(card) <= RoomForRun();
  if (Is(pile, PileRole::Foundation)) return mSetup.foundationTopsPlay && card && card == pile->mTopCard;
  return PatienceGame::CanLift(pile, card);
}

bool FreeCellGame::Builds(const CardClass* top, const CardClass* moving) const { return mSetup.build(top, moving); }

// The press limited the run; an empty column limits it again, counting itself.
bool FreeCellGame::FillsSpace(const StackClass* /*pile*/, const CardClass* moving, int count) const {
  // With one empty cell and this column as the only empty one, the room is 2: a run of three can
  // lift and go onto a card, but not here.
  return mSetup.kingsOnlyOnEmptyColumns ? moving->mRank == 13 : count <= RoomForRun();
}

bool FreeCellGame::TakesBack(const StackClass* pile) const {
  return Is(pile, PileRole::Cell) ? mSetup.cellTakesBack : PatienceGame::TakesBack(pile);
}

// Only a cell that takes its card back gets here with it; a foundation's stays no move.
bool FreeCellGame::CountsPutBack(const StackClass* pile) const { return Is(pile, PileRole::Cell); }
