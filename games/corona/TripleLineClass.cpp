/*
 * Registers Triple Line, which changes only the redeal count of the Setup.
 */
#include "games/corona/TripleLineClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(TripleLineClass, "Triple Line")

TripleLineClass::TripleLineClass() : CoronaGame(QStringLiteral("Triple Line"), {.redeals = 1}) {}
