/*
 * Deals 40 cards to ten columns and then one to each of three reserves, which stand below the
 * stock in the same grid column, 10.5.
 */
#include "games/thirtysix/SquadronClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SquadronClass, "Squadron")

SquadronClass::SquadronClass()
    : ThirtySixGame(QStringLiteral("Squadron"),
                    {.foundations = 8,
                     .columns = 10,
                     .build = rules::kDownInSuit,
                     .tableauAutoFlip = false,
                     .dealt = 4,
                     .reserves = 3,
                     .layout = {.width = 11.5, .stockColumn = 10.5, .wasteColumn = 9, .reserveColumn = 10.5}}) {}
