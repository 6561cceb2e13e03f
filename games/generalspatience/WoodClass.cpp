/*
 * Registers a game on Setup's defaults, with the tableau cut to eight piles.
 */
#include "games/generalspatience/WoodClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(WoodClass, "Wood")

WoodClass::WoodClass()
    : GeneralsPatienceGame(QStringLiteral("Wood"),
                           {.tableau = 8, .reserveDealt = 10}) {}
