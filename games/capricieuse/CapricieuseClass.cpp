/*
 * Fixes the redeals at two and leaves all play to CapricieuseGame.
 */
#include "games/capricieuse/CapricieuseClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CapricieuseClass, "Capricieuse")

CapricieuseClass::CapricieuseClass() : CapricieuseGame(QStringLiteral("Capricieuse"), {.redeals = 2}) {}
