/*
 * Deals a 36-card staircase with covered cards face down; the default autoFlip stays on.
 */
#include "games/agnessorel/MilliganHarpClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(MilliganHarpClass, "Milligan Harp")

MilliganHarpClass::MilliganHarpClass()
    : AgnesSorelGame(QStringLiteral("Milligan Harp"),
                     {.dealt = {1, 2, 3, 4, 5, 6, 7, 8}, .dealtFaceDown = true}) {}
