/*
 * Deals 49 face-up cards in seven columns. As no Aces are dealt home by name, a foundation's top
 * card may return to play even when it is a lone Ace.
 */
#include "games/thirtysix/FortyNineClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FortyNineClass, "Forty-Nine")

FortyNineClass::FortyNineClass()
    : ThirtySixGame(QStringLiteral("Forty-Nine"),
                    {.foundations = 8,
                     .foundationTopsPlay = true,
                     .putBackIsMove = true,
                     .columns = 7,
                     .tableauFan = {.upY = 0.26, .downY = 0.12},
                     .dealt = 7,
                     .layout = {.width = 9, .tableau = 0.5, .stockColumn = 8, .stockRow = 1.1, .wasteColumn = 8, .wasteRow = 2.2}}) {}
