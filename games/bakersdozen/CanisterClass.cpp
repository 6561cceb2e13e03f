/*
 * Describes Canister to BakersDozenGame as data: 4 x 7 + 4 x 6 cards use all 52. Lifting is
 * circular but building is not, so play cannot put a King on an Ace.
 */
#include "games/bakersdozen/CanisterClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CanisterClass, "Canister")

CanisterClass::CanisterClass()
    : BakersDozenGame(QStringLiteral("Canister"), {.columnDeal = {7, 7, 7, 7, 6, 6, 6, 6},
                                                   .build = rules::kDownAnySuit,
                                                   .liftsRun = rules::DownAnySuitCircular,
                                                   .spacesFill = true,
                                                   .minLeft = 5,
                                                   .foundationColumn = 2}) {}
