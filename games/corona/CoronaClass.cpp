/*
 * Registers Corona and builds it on the default Setup.
 */
#include "games/corona/CoronaClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CoronaClass, "Corona")

CoronaClass::CoronaClass() : CoronaGame(QStringLiteral("Corona"), {}) {}
