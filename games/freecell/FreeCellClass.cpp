/*
 * Registers Free Cell, which sets just build and deal; FreeCellGame's defaults supply the four
 * cells.
 */
#include "games/freecell/FreeCellClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FreeCellClass, "Free Cell")

FreeCellClass::FreeCellClass()
    : FreeCellGame(QStringLiteral("Free Cell"),
                   {.build = rules::kDownAlternate, .columnDeal = {7, 7, 7, 7, 6, 6, 6, 6}}) {}
