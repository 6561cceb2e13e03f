/*
 * Registers the game and hands FanGame its rules as settings; nothing is overridden here, so
 * dealing, moves and redeals run in the base class.
 */
#include "games/fan/LaBelleLucieClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(LaBelleLucieClass, "La Belle Lucie")

LaBelleLucieClass::LaBelleLucieClass()
    : FanGame(QStringLiteral("La Belle Lucie"), {.foundationColumn = 2.5,
                                                 .build = rules::kDownInSuit,
                                                 .shortFans = 1,
                                                 .redeals = 2,
                                                 .redealColumn = 7.5}) {}
