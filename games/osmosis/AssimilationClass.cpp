/*
 * Clears foundedByBaseRank, so OsmosisGame skips the rank test on empty foundations.
 */
#include "games/osmosis/AssimilationClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(AssimilationClass, "Assimilation")

AssimilationClass::AssimilationClass()
    : OsmosisGame(QStringLiteral("Assimilation"), {.foundedByBaseRank = false}) {}
