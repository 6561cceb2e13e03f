/*
 * Describes Fortress to BeleagueredCastleGame as data: 2 x 6 + 8 x 5 cards use all 52.
 */
#include "games/beleagueredcastle/FortressClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(FortressClass, "Fortress")

FortressClass::FortressClass()
    : BeleagueredCastleGame(QStringLiteral("Fortress"),
                            {.columnDeal = {6, 6, 5, 5, 5, 5, 5, 5, 5, 5}, .build = rules::kUpOrDownInSuit}) {}
