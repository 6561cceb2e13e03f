/*
 * Gives the base class the deal and adds six reserves: 42 cards on the columns, 6 on the reserves
 * and 4 Aces make up the 52.
 */
#include "games/agnesbernauer/RaglanClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(RaglanClass, "Raglan")

RaglanClass::RaglanClass()
    : AgnesBernauerGame(QStringLiteral("Raglan"),
                        {.acesFirst = true,
                         .dealt = {1, 2, 3, 4, 5, 6, 7, 7, 7},
                         .reserveDealt = 1,
                         .reservesPressedDownward = true}) {
  Declare({.role = PileRole::Reserve, .count = 6, .placeholder = PlaceholderKind::None, .help = kReserveAnyCardHelp});
}

void RaglanClass::SetStackPositions() {
  // Each shorter row is centred over nine columns: six reserves leave 1.5 either side.
  const CardGrid grid = CardGrid::Centred(9);
  grid.PlaceRow(Reserves(), 1.5, 0);
  grid.PlaceRow(Foundations(), 2.5, 1.1);
  grid.PlaceRow(Tableau(), 0, 2.2);
}
