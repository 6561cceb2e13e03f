/*
 * Registers Intrigue, which plays the shared Queen Row setup unchanged.
 */
#include "games/eightaway/IntrigueClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(IntrigueClass, "Intrigue")

IntrigueClass::IntrigueClass() : EightAwayGame(QStringLiteral("Intrigue"), QueenRowBetweenFoundations()) {}
