/*
 * Registers Josephine, whose only settings are the build and the lifting of runs.
 */
#include "games/fortythieves/JosephineClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(JosephineClass, "Josephine")

JosephineClass::JosephineClass()
    : FortyThievesGame(QStringLiteral("Josephine"), {.build = rules::kDownInSuit, .liftsRuns = true}) {}
