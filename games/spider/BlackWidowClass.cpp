/*
 * Changes the shared game only through its setup, placing the stock directly beside the last
 * tableau pile.
 */
#include "games/spider/BlackWidowClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BlackWidowClass, "Black Widow")

BlackWidowClass::BlackWidowClass()
    : SpiderGame(QStringLiteral("Black Widow"),
                 {.liftsRun = rules::IsRunDownAnySuit, .stockGap = 0, .wasteDrop = 1.1}) {}
