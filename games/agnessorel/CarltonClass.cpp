/*
 * Deals 36 cards in a staircase and leaves every other rule at the setup's defaults.
 */
#include "games/agnessorel/CarltonClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CarltonClass, "Carlton")

CarltonClass::CarltonClass()
    : AgnesSorelGame(QStringLiteral("Carlton"),
                     {.dealt = {1, 2, 3, 4, 5, 6, 7, 8}}) {}
