/*
 * Runs the shared game on its default setup, changing nothing.
 */
#include "games/spider/SpiderClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SpiderClass, "Spider")

SpiderClass::SpiderClass() : SpiderGame(QStringLiteral("Spider"), {}) {}
