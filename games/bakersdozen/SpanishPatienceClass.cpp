/*
 * Describes Spanish Patience to BakersDozenGame as data; 13 x 4 cards use all 52, so no Ace is set
 * aside and each must be freed from its column.
 */
#include "games/bakersdozen/SpanishPatienceClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SpanishPatienceClass, "Spanish Patience")

SpanishPatienceClass::SpanishPatienceClass()
    : BakersDozenGame(QStringLiteral("Spanish Patience"), {.columnDeal = std::vector<int>(13, 4),
                                                           .build = rules::kDownAnySuit,
                                                           .spacesFill = true,
                                                           .foundationColumn = 4.5}) {}
