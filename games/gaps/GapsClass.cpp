/*
 * Runs GapsGame with thirteen places a row and no rank above the highest, so only the Aces leave
 * play.
 */
#include "games/gaps/GapsClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(GapsClass, "Gaps")

GapsClass::GapsClass()
    : GapsGame(QStringLiteral("Gaps"), {.rowLength = 13,
                                        .highestRank = 13,
                                        .redeals = 2,
                                        .redealRefusal = QStringLiteral("Only two redeals are allowed.")}) {}
