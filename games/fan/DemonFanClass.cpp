/*
 * Configures FanGame with a partly hidden deal and redeals. With the default 18 fans, 17 of three
 * cards and one short fan make 52. The short fan's single card is still face up, because the deal
 * never hides a fan's top card.
 */
#include "games/fan/DemonFanClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(DemonFanClass, "Demon Fan")

DemonFanClass::DemonFanClass()
    : FanGame(QStringLiteral("Demon Fan"), {.foundationColumn = 2.5,
                                            .build = rules::kDownAlternate,
                                            .fan = {.upX = 0.17, .downX = 0.1},
                                            .autoFlip = true,
                                            .dealtFaceDown = 2,
                                            .shortFans = 1,
                                            .pressTopmost = true,
                                            .redeals = 6,
                                            .redealColumn = 7.5}) {}
