/*
 * Registers Nationale and passes its settings to the shared Capricieuse rules; redeals stays 0, so
 * there is no redeal pile.
 */
#include "games/capricieuse/NationaleClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(NationaleClass, "Nationale")

NationaleClass::NationaleClass()
    : CapricieuseGame(QStringLiteral("Nationale"), {.build = rules::kUpOrDownInSuitCircular,
                                                    .foundationColumn = 1.5,
                                                    .dealsRoundTheColumns = false}) {}
