/*
 * Describes Beleaguered Castle to BeleagueredCastleGame as data: 8 x 6 cards and the 4 Aces make
 * 52.
 */
#include "games/beleagueredcastle/BeleagueredCastleClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BeleagueredCastleClass, "Beleaguered Castle")

BeleagueredCastleClass::BeleagueredCastleClass()
    : BeleagueredCastleGame(QStringLiteral("Beleaguered Castle"),
                            {.columnDeal = {6, 6, 6, 6, 6, 6, 6, 6}, .build = rules::kDownAnySuit, .acesStart = true}) {}
