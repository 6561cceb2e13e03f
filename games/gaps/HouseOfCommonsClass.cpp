/*
 * Runs GapsGame with rows of ten and ranks up to 10, so the 36 cards from 2 to 10 leave four gaps
 * in 40 places.
 */
#include "games/gaps/HouseOfCommonsClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(HouseOfCommonsClass, "House of Commons")

HouseOfCommonsClass::HouseOfCommonsClass()
    : GapsGame(QStringLiteral("House of Commons"), {.rowLength = 10,
                                                    .highestRank = 10,
                                                    .redeals = 1,
                                                    .redealRefusal = QStringLiteral("Only one redeal is allowed.")}) {}
