/*
 * Registers Eight Off through a FreeCellGame setup and replaces the inherited layout, where eight
 * cells starting at column 5 would run past the nine-card row. Eight columns of six and four
 * filled cells use up the 52 cards.
 */
#include "games/freecell/EightOffClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(EightOffClass, "Eight Off")

EightOffClass::EightOffClass()
    : FreeCellGame(QStringLiteral("Eight Off"), {.build = rules::kDownInSuit,
                                                 .columnDeal = {6, 6, 6, 6, 6, 6, 6, 6},
                                                 .cells = 8,
                                                 .cellsDealt = 4,
                                                 .kingsOnlyOnEmptyColumns = true,
                                                 .cellTakesBack = true}) {}

void EightOffClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(8);
  grid.PlaceRow(Foundations(), 2, 0);
  grid.PlaceRow(Cells(), 0, 1.1);
  grid.PlaceRow(Tableau(), 0, 2.2);
}
