/*
 * Widens Spider's lift rule to one colour, so a heart 8 lifts with a diamond 7 on it.
 */
#include "games/spider/TarantulaClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(TarantulaClass, "Tarantula")

TarantulaClass::TarantulaClass()
    : SpiderGame(QStringLiteral("Tarantula"),
                 {.liftsRun = rules::IsRunDownSameColor, .stockGap = 0, .wasteDrop = 1.1}) {}
