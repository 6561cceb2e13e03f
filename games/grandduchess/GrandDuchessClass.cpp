/*
 * Registers Grand Duchess with the shared game's setup left at its defaults.
 */
#include "games/grandduchess/GrandDuchessClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(GrandDuchessClass, "Grand Duchess")

GrandDuchessClass::GrandDuchessClass() : GrandDuchessGame(QStringLiteral("Grand Duchess"), {}) {}
