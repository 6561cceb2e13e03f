/*
 * Registers Royal Parade, giving only the stock's help text and leaving the other setup values at
 * their defaults.
 */
#include "games/royalparade/RoyalParadeClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(RoyalParadeClass, "Royal Parade")

RoyalParadeClass::RoyalParadeClass()
    : RoyalParadeGame(QStringLiteral("Royal Parade"),
                      {.stockHelp = QStringLiteral("Stock: Deals 1 card to each reserve pile.")}) {}
