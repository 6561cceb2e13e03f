/*
 * Supplies only a name and a foundation setup; the play itself comes from CalculationGame.
 */
#include "games/calculation/SirTommyClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SirTommyClass, "Sir Tommy")

SirTommyClass::SirTommyClass()
    : CalculationGame(QStringLiteral("Sir Tommy"),
                      {.foundations = {{.count = 4, .build = calc::kUpRegardlessOfSuit}}}) {}
