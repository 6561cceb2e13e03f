/*
 * Registers Limited, which changes only the refill option of the Setup.
 */
#include "games/corona/LimitedClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(LimitedClass, "Limited")

LimitedClass::LimitedClass() : CoronaGame(QStringLiteral("Limited"), {.refills = false}) {}
