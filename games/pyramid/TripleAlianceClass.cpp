/*
 * Registers Triple Alliance, whose deal is 16 * 6 + 2 * 4 = 104 cards.
 */
#include "games/pyramid/TripleAlianceClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(TripleAlianceClass, "Triple Alliance")

TripleAlianceClass::TripleAlianceClass() : RunsOfThreeGame(QStringLiteral("Triple Alliance"), {6, 4, 2.5, 102}) {}
