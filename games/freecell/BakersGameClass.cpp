/*
 * Registers Baker’s Game and describes it to FreeCellGame by a setup alone; four columns of seven
 * and four of six use up the 52 cards.
 */
#include "games/freecell/BakersGameClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BakersGameClass, "Baker’s Game")

BakersGameClass::BakersGameClass()
    : FreeCellGame(QStringLiteral("Baker’s Game"), {.build = rules::kDownInSuit,
                                                    .columnDeal = {7, 7, 7, 7, 6, 6, 6, 6},
                                                    .foundationTopsPlay = true,
                                                    .cellTakesBack = true}) {}
