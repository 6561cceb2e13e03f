/*
 * Registers Rank and File. With three of the default four cards a column face down, ten columns
 * start with 30 hidden cards and 10 open ones, leaving 64 of 104 for the stock.
 */
#include "games/fortythieves/RankAndFileClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(RankAndFileClass, "Rank and File")

RankAndFileClass::RankAndFileClass()
    : FortyThievesGame(QStringLiteral("Rank and File"), {.build = rules::kDownAlternate,
                                                         .tableauFaceDownY = 0.15,
                                                         .pressTurnsEndCard = true,
                                                         .liftsRuns = true,
                                                         .dealtFaceDown = 3}) {}
