/*
 * Registers Maria, whose nine columns keep the default deal of four face-up cards.
 */
#include "games/fortythieves/MariaClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(MariaClass, "Maria")

MariaClass::MariaClass() : FortyThievesGame(QStringLiteral("Maria"), {.columns = 9, .build = rules::kDownAlternate}) {}
