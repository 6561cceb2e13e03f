/*
 * Configures CalculationGame with default in-suit foundations; no card is given, so all four start
 * empty.
 */
#include "games/calculation/LadyBettyClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(LadyBettyClass, "Lady Betty")

LadyBettyClass::LadyBettyClass()
    : CalculationGame(QStringLiteral("Lady Betty"),
                      {.foundations = {{.count = 4}}, .holding = 6, .layout = {.width = 6, .stock = {5, 0}}}) {}
