/*
 * Gives the Spider rules a one-suit deck, in which any run built down is also in suit.
 */
#include "games/spider/SpiderOneSuitClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SpiderOneSuitClass, "Spider One Suit")

SpiderOneSuitClass::SpiderOneSuitClass()
    : SpiderGame(QStringLiteral("Spider One Suit"),
                 {.build = kDownOneSuit, .wasteHelp = kWasteHelpAnySuit, .setAside = {1, 2, 3}}) {}
