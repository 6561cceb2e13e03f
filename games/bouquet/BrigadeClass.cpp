/*
 * Sets BouquetGame up for seven piles of five and thirteen reserves: 35 tableau cards, 13 in
 * reserve and the 4 Aces come to 52, a full pack.
 */
#include "games/bouquet/BrigadeClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BrigadeClass, "Brigade")

BrigadeClass::BrigadeClass()
    : BouquetGame(QStringLiteral("Brigade"), {.tableau = 7,
                                              .tableauColumn = 1,
                                              .aces = {4, 3, 1, 2},  // spades, hearts, clubs, diamonds
                                              .dealt = 5,
                                              .reserves = 13,
                                              .reserveStep = 25}) {}
