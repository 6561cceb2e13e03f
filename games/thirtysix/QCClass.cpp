/*
 * Deals 24 face-up cards, four to each of six columns. Gaps are refilled by the game after a move,
 * so an empty column shows no placeholder.
 */
#include "games/thirtysix/QCClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(QCClass, "Q.C.")

QCClass::QCClass()
    : ThirtySixGame(QStringLiteral("Q.C."),
                    {.foundations = 8,
                     .build = rules::kDownInSuit,
                     .tableauEmpty = PlaceholderKind::None,
                     .refillsSpaces = true,
                     .dealt = 4,
                     .layout = {.width = 9.5, .tableau = 1, .stockColumn = 8.5, .wasteColumn = 8.5, .wasteRow = 1.1}}) {}
