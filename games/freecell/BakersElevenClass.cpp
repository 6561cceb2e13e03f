#include "games/freecell/BakersElevenClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(BakersElevenClass, "Baker’s Eleven")

BakersElevenClass::BakersElevenClass()
    : FreeCellGame(QStringLiteral("Baker’s Eleven"),
                   {.build = rules::kDownInSuit,
                    // Four cards to the three columns under the empty middle of the top row.
                    .columnDeal = {5, 5, 5, 5, 4, 4, 4, 5, 5, 5, 5},
                    .foundationTopsPlay = true,
                    .cellTakesBack = true}) {}

void BakersElevenClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(11);
  grid.PlaceRow(Foundations(), 0, 0);
  grid.PlaceRow(Cells(), 7, 0);
  grid.PlaceRow(Tableau(), 0, 1.1);
}
