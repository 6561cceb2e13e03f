/*
 * Registers Uncle Walter’s, whose setting lets same-row moves pass ColonelGame's row check.
 */
#include "games/colonel/UncleWaltersClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(UncleWaltersClass, "Uncle Walter’s")

UncleWaltersClass::UncleWaltersClass()
    : ColonelGame(QStringLiteral("Uncle Walter’s"), {.buildsAlongRows = true}) {}
