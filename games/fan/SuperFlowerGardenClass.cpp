/*
 * Configures FanGame without overriding any of it. The redeals, the button's column and the short
 * fan match La Belle Lucie's settings; only the build rule and pressTopmost differ from that game.
 */
#include "games/fan/SuperFlowerGardenClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SuperFlowerGardenClass, "Super Flower Garden")

SuperFlowerGardenClass::SuperFlowerGardenClass()
    : FanGame(QStringLiteral("Super Flower Garden"), {.foundationColumn = 2.5,
                                                      .build = rules::kDownAnySuit,
                                                      .shortFans = 1,
                                                      .pressTopmost = true,
                                                      .redeals = 2,
                                                      .redealColumn = 7.5}) {}
