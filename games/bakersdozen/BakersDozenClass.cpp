/*
 * Deals all 52 cards as thirteen fours; starting at 4.5 centres the four foundations over the
 * thirteen columns.
 */
#include "games/bakersdozen/BakersDozenClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BakersDozenClass, "Baker’s Dozen")

BakersDozenClass::BakersDozenClass()
    : BakersDozenGame(QStringLiteral("Baker’s Dozen"), {.columnDeal = std::vector<int>(13, 4),
                                                        .build = rules::kDownAnySuit,
                                                        .kingsSink = true,
                                                        .foundationColumn = 4.5}) {}
