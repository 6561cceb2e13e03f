/*
 * Registers Streets and hands its one rule, the column build, to FortyThievesGame.
 */
#include "games/fortythieves/StreetsClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(StreetsClass, "Streets")

StreetsClass::StreetsClass() : FortyThievesGame(QStringLiteral("Streets"), {.build = rules::kDownAlternate}) {}
