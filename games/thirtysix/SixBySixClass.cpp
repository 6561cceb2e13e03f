/*
 * Keeps building looser than lifting: a heart 7 may go on a club 8, but that 8 then no longer
 * lifts, since the two are not in suit.
 */
#include "games/thirtysix/SixBySixClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SixBySixClass, "Six by Six")

SixBySixClass::SixBySixClass()
    : ThirtySixGame(QStringLiteral("Six by Six"),
                    {.build = kDownRegardlessOfSuit,
                     .lift = Lift::Run,
                     .run = rules::kDownInSuit,
                     .tableauFan = {.upY = 0.26, .downY = 0.07},
                     .dealt = 6,
                     .acesHome = true,
                     .waste = false,
                     .layout = {.width = 6, .stockColumn = 5}}) {}
