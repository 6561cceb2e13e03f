/*
 * Registers Peek and builds it on the shared Osmosis game with every setup value at its default.
 */
#include "games/osmosis/PeekClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(PeekClass, "Peek")

PeekClass::PeekClass() : OsmosisGame(QStringLiteral("Peek"), {}) {}
