/*
 * Supplies only a Setup for OsmosisGame, which deals four cards to each reserve: 3 face down here,
 * leaving 1 face up. The stock lands at 5 + 1.5 = 6.5.
 */
#include "games/osmosis/OsmosisClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(OsmosisClass, "Osmosis")

OsmosisClass::OsmosisClass()
    : OsmosisGame(QStringLiteral("Osmosis"), {.reserveHelp = QStringLiteral("Reserve: Top card available for play."),
                                              .reserveFan = kSquared,
                                              .reserveFaceDown = 3,
                                              .foundationColumn = 1.3,
                                              .wasteColumn = 5}) {}
