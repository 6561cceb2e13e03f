/*
 * Registers a game that changes only the reserve size and who picks the base rank.
 */
#include "games/generalspatience/TerraceClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(TerraceClass, "Terrace")

TerraceClass::TerraceClass()
    : GeneralsPatienceGame(QStringLiteral("Terrace"),
                           {.reserveDealt = 11, .playerPicksBase = true}) {}
