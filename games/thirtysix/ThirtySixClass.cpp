/*
 * Fills six columns with 36 cards, none of them an Ace, and lifts runs by the same any-suit rule
 * that builds them.
 */
#include "games/thirtysix/ThirtySixClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ThirtySixClass, "Thirty-Six")

ThirtySixClass::ThirtySixClass()
    : ThirtySixGame(QStringLiteral("Thirty-Six"),
                    {.build = kDownRegardlessOfSuit,
                     .lift = Lift::Run,
                     .run = rules::kDownAnySuit,
                     .tableauFan = {.upY = 0.26, .downY = 0.07},
                     .dealt = 6,
                     .acesHome = true}) {}
