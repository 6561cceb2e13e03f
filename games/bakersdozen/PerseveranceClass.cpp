/*
 * Describes Perseverance to BakersDozenGame as data: 12 x 4 cards and 4 Aces make 52. The lifting
 * rule matches the building rule, so a sequence built in play can be moved whole.
 */
#include "games/bakersdozen/PerseveranceClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(PerseveranceClass, "Perseverance")

PerseveranceClass::PerseveranceClass()
    : BakersDozenGame(QStringLiteral("Perseverance"), {.columnDeal = std::vector<int>(12, 4),
                                                       .build = rules::kDownInSuit,
                                                       .liftsRun = rules::DownInSuit,
                                                       .acesDealt = 4,
                                                       .foundationColumn = 4,
                                                       .redeals = true}) {}
