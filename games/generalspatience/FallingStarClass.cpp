/*
 * Runs GeneralsPatienceGame with eleven reserve cards and its own choice of reserve help text.
 */
#include "games/generalspatience/FallingStarClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FallingStarClass, "Falling Star")

FallingStarClass::FallingStarClass()
    : GeneralsPatienceGame(QStringLiteral("Falling Star"),
                           {.reserveDealt = 11, .reserveHelp = kReserveToFoundationsHelp}) {}
