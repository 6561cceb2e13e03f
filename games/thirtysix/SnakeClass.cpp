/*
 * Deals 64 face-up cards in eight columns. With no waste pile the stock plays onto the first
 * column whatever its end card, so a run there may be locked in until the new card moves away.
 */
#include "games/thirtysix/SnakeClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SnakeClass, "Snake")

SnakeClass::SnakeClass()
    : ThirtySixGame(QStringLiteral("Snake"),
                    {.foundations = 8,
                     .foundationTopsPlay = true,
                     .putBackIsMove = true,
                     .columns = 8,
                     .build = kDownRegardlessOfSuit,
                     .lift = Lift::Run,
                     .run = rules::kDownAnySuit,
                     .tableauAutoFlip = false,
                     .dealt = 8,
                     .waste = false,
                     .layout = {.width = 9.5, .stockColumn = 8.5, .stockRow = 1.1}}) {}
