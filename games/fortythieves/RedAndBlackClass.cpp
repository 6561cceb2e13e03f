/*
 * Registers Red and Black. The eight Aces leave the deck first, then each of the eight columns
 * gets one card, so 88 of the 104 cards start in the stock.
 */
#include "games/fortythieves/RedAndBlackClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(RedAndBlackClass, "Red and Black")

RedAndBlackClass::RedAndBlackClass()
    : FortyThievesGame(QStringLiteral("Red and Black"),
                       {.columns = 8,
                        .build = rules::kDownAlternate,
                        .redeals = 1,
                        .aces = {4, 3, 1, 2, 4, 3, 1, 2},  // spades, hearts, clubs, diamonds, twice
                        .dealt = 1,
                        .foundationBuild = rules::kUpAlternate,
                        .refills = true,
                        .tableauEmpty = PlaceholderKind::None}) {}
