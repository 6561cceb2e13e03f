/*
 * Deals 28 cards, 1 + 2 + ... + 7, with just the top card of each pile face up.
 */
#include "games/spider/SpideretteClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SpideretteClass, "Spiderette")

SpideretteClass::SpideretteClass()
    : SpiderGame(QStringLiteral("Spiderette"), {.dealt = {1, 2, 3, 4, 5, 6, 7}, .stockGap = 0, .wasteDrop = 1.1}) {}
