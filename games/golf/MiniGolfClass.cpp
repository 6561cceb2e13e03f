/*
 * Registers Mini Golf with the course's default help word and circular hole rule.
 */
#include "games/golf/MiniGolfClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(MiniGolfClass, "Mini Golf")

MiniGolfClass::MiniGolfClass() : GolfCourseGame(QStringLiteral("Mini Golf"), {}) {}
