/*
 * Supplies only a Setup, leaving play to KlondikeGame. The seven default columns take places 0 to
 * 6, so place 7 is free for the stock and the waste pile 1.1 below it.
 */
#include "games/klondike/StepsClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(StepsClass, "Steps")

StepsClass::StepsClass()
    : KlondikeGame(QStringLiteral("Steps"),
                   {.foundations = 8,
                    .kingsFillSpaces = false,
                    .stockHelp = kOneRedealHelp,
                    .redeals = true,
                    .redealLimit = 1,
                    .redealRefusal = "The stock can only be redealt once in Steps.",
                    .width = 8,
                    .stockColumn = 7,
                    .stockRow = 1.1,
                    .wasteColumn = 7,
                    .wasteRow = 2.2}) {}
