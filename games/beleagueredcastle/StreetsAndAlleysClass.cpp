/*
 * Describes Streets and Alleys to BeleagueredCastleGame as data: 4 x 7 + 4 x 6 cards use all 52.
 */
#include "games/beleagueredcastle/StreetsAndAlleysClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(StreetsAndAlleysClass, "Streets and Alleys")

StreetsAndAlleysClass::StreetsAndAlleysClass()
    : BeleagueredCastleGame(QStringLiteral("Streets and Alleys"),
                            {.columnDeal = {7, 7, 7, 7, 6, 6, 6, 6}, .build = rules::kDownAnySuit}) {}
