/*
 * Registers Colonel with the default settings, so buildsAlongRows stays false.
 */
#include "games/colonel/ColonelClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ColonelClass, "Colonel")

ColonelClass::ColonelClass() : ColonelGame(QStringLiteral("Colonel"), {}) {}
