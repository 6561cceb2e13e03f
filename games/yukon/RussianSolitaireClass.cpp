/*
 * Registers a YukonGame whose columns build down in suit, keeping its other setup defaults.
 */
#include "games/yukon/RussianSolitaireClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(RussianSolitaireClass, "Russian Solitaire")

RussianSolitaireClass::RussianSolitaireClass()
    : YukonGame(QStringLiteral("Russian Solitaire"), {.build = rules::kDownInSuit}) {}
