/*
 * Describes Citadel to BeleagueredCastleGame as data; with the Aces out first, even the first card
 * dealt goes home if it is a Two.
 */
#include "games/beleagueredcastle/CitadelClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CitadelClass, "Citadel")

CitadelClass::CitadelClass()
    : BeleagueredCastleGame(QStringLiteral("Citadel"),
                            {.columnDeal = {6, 6, 6, 6, 6, 6, 6, 6},
                             .build = rules::kDownAnySuit,
                             .acesStart = true,
                             .dealPlaysHome = true}) {}
