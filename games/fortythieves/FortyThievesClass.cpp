/*
 * Registers Forty Thieves and sets two options; all other setup values keep their defaults.
 */
#include "games/fortythieves/FortyThievesClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FortyThievesClass, "Forty Thieves")

FortyThievesClass::FortyThievesClass()
    : FortyThievesGame(QStringLiteral("Forty Thieves"), {.build = rules::kDownInSuit, .fanWaste = true}) {}
