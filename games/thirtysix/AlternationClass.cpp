/*
 * Deals 49 cards in seven columns, each with its cards 1, 3, 5 and 7 face up and 2, 4 and 6 face
 * down, so a column starts with a face-up end card.
 */
#include "games/thirtysix/AlternationClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(AlternationClass, "Alternation")

AlternationClass::AlternationClass()
    : ThirtySixGame(QStringLiteral("Alternation"),
                    {.foundations = 8,
                     .columns = 7,
                     .tableauFan = {.upY = 0.26, .downY = 0.12},
                     .dealt = 7,
                     .alternateFaces = true,
                     .layout = {.width = 9, .tableau = 0.5, .stockColumn = 8, .stockRow = 1.1, .wasteColumn = 8, .wasteRow = 2.2}}) {}
