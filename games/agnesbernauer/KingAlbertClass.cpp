/*
 * Sets up a game without a stock: nine columns take 45 cards and seven reserves one each, which
 * uses up the 52-card deck.
 */
#include "games/agnesbernauer/KingAlbertClass.h"

#include "engine/GameFactory.h"
#include "games/common/CardGrid.h"

DECKLANE_REGISTER_GAME(KingAlbertClass, "King Albert")

KingAlbertClass::KingAlbertClass()
    : AgnesBernauerGame(QStringLiteral("King Albert"),
                        {.dealt = {1, 2, 3, 4, 5, 6, 7, 8, 9}, .reserveDealt = 1, .reservesPressedDownward = true}) {
  Declare({.role = PileRole::Reserve, .count = 7, .placeholder = PlaceholderKind::None, .help = kReserveAnyCardHelp});
}

// The reserves over the second to eighth columns, the foundations centred between.
void KingAlbertClass::SetStackPositions() {
  const CardGrid grid = CardGrid::Centred(9);
  grid.PlaceRow(Reserves(), 1, 0);
  // Four foundations from 2.5 reach to 6.5, centred on 4.5, the middle of the nine columns.
  grid.PlaceRow(Foundations(), 2.5, 1.1);
  grid.PlaceRow(Tableau(), 0, 2.2);
}
