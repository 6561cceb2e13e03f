/*
 * Deals one card to each of eight columns once the Aces are home. With refillsSpaces the player
 * can't drop a card on an empty column, so it shows no placeholder for one.
 */
#include "games/thirtysix/PresidentsCabinetClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(PresidentsCabinetClass, "President’s Cabinet")

PresidentsCabinetClass::PresidentsCabinetClass()
    : ThirtySixGame(QStringLiteral("President’s Cabinet"),
                    {.foundations = 8,
                     .aces = {4, 4, 3, 3, 1, 1, 2, 2},
                     .columns = 8,
                     .build = rules::kDownAnySuit,
                     .tableauEmpty = PlaceholderKind::None,
                     .refillsSpaces = true,
                     .layout = {.width = 9.5, .stockColumn = 8.5, .wasteColumn = 8.5, .wasteRow = 1.1}}) {}
