/*
 * Registers Buffalo Bill on TwoSidedGame with 26 columns and lays its piles out on a grid of its
 * own.
 */
#include "games/freecell/BuffaloBillClass.h"

#include <span>

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(BuffaloBillClass, "Buffalo Bill")

BuffaloBillClass::BuffaloBillClass() : TwoSidedGame(QStringLiteral("Buffalo Bill"), {.columns = 26}) {}

void BuffaloBillClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(13, 0);
  grid.PlaceRow(LeftFoundations(), 2, 0);
  grid.PlaceRow(RightFoundations(), 7, 0);
  // Eight cells from 2.5 end at 10.5, so two and a half cards stay free on both sides.
  grid.PlaceRow(Cells(), 2.5, 1.1);
  const std::span<StackClass* const> tableau(Tableau());
  grid.PlaceRow(tableau.first(13), 0, 2.2);
  grid.PlaceRow(tableau.subspan(13), 0, 4);
}
