/*
 * Describes Cruel to BakersDozenGame as data: 12 x 4 cards and the 4 Aces make 52, and the redeals
 * are given no limit.
 */
#include "games/bakersdozen/CruelClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CruelClass, "Cruel")

CruelClass::CruelClass()
    : BakersDozenGame(QStringLiteral("Cruel"), {.columnDeal = std::vector<int>(12, 4),
                                                .build = rules::kDownInSuit,
                                                .acesDealt = 4,
                                                .foundationColumn = 4,
                                                .redeals = true}) {}
