/*
 * Configures FanGame for two packs: 34 fans of three and two short fans of one make 104 cards.
 * Changing fans, shortFans or the cards dealt upsets that sum. At six to a row, the 36 fans use
 * all six row heights of kSixAcross, so a further fan would have no row to stand in.
 */
#include "games/fan/HouseOnTheHillClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(HouseOnTheHillClass, "House on the Hill")

// An empty fan has no area, so the King it would take never reaches it.
HouseOnTheHillClass::HouseOnTheHillClass()
    : FanGame(QStringLiteral("House on the Hill"), {.foundations = 8,
                                                    .foundationColumn = 2.5,
                                                    .build = rules::kDownInSuit,
                                                    .kingFillsSpace = true,
                                                    .fans = 36,
                                                    .fan = {.upX = 0.16},
                                                    .grid = kSixAcross,
                                                    .shortFans = 2,
                                                    .pressTopmost = true}) {}
