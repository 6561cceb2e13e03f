#include "games/fortythieves/JosephineClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(JosephineClass, "Josephine")

// Any run in suit down to the column's end lifts; no length limit.
JosephineClass::JosephineClass()
    : FortyThievesGame(QStringLiteral("Josephine"), {.build = rules::kDownInSuit, .liftsRuns = true}) {}
