/*
 * Starts with the eight Aces on their foundations and nothing in the columns, which fill only
 * through play. A foundation card above its Ace may come back, and dropping it home again counts
 * as a move.
 */
#include "games/thirtysix/DoubleRailClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(DoubleRailClass, "Double Rail")

DoubleRailClass::DoubleRailClass()
    : ThirtySixGame(QStringLiteral("Double Rail"),
                    {.foundations = 8,
                     .aces = {4, 4, 3, 3, 1, 1, 2, 2},
                     .foundationTopsPlay = true,
                     .putBackIsMove = true,
                     .columns = 5,
                     .build = rules::kDownAnySuit,
                     .lift = Lift::FaceUp,
                     .dealt = 0,
                     .layout = {.width = 8, .stockColumn = 7, .stockRow = 1.1, .wasteColumn = 6, .wasteRow = 1.1}}) {}
