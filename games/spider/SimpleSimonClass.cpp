/*
 * Describes the game wholly as a setup whose pile sizes add up to 52, with the waste pile in the
 * stock's usual place, level with the tableau row.
 */
#include "games/spider/SimpleSimonClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SimpleSimonClass, "Simple Simon")

SimpleSimonClass::SimpleSimonClass()
    : SpiderGame(QStringLiteral("Simple Simon"), {.dealt = {8, 8, 8, 7, 6, 5, 4, 3, 2, 1},
                                                  .dealtFaceDown = std::vector<int>(10, 0),
                                                  .hasStock = false,
                                                  .stockGap = 0,
                                                  .wasteDrop = 0}) {}
