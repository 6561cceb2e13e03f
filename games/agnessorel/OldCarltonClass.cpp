/*
 * Lifts any column card without a run test, though the card must still fit where it lands.
 */
#include "games/agnessorel/OldCarltonClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(OldCarltonClass, "Old Carlton")

OldCarltonClass::OldCarltonClass()
    : AgnesSorelGame(QStringLiteral("Old Carlton"),
                     {.dealt = {1, 2, 3, 4, 5, 6, 7, 8},
                      .tableauFan = {.upY = 0.26},
                      .autoFlip = false,
                      .lift = Lift::AnyCard}) {}
