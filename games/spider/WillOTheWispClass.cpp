/*
 * Deals 21 cards, three to each of seven piles with the lower two face down, before the stock
 * comes into play.
 */
#include "games/spider/WillOTheWispClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(WillOTheWispClass, "Will o\u2019 the Wisp")

WillOTheWispClass::WillOTheWispClass()
    : SpiderGame(QStringLiteral("Will o\u2019 the Wisp"),
                 {.dealt = {3, 3, 3, 3, 3, 3, 3}, .stockGap = 0, .wasteDrop = 1.1}) {}
