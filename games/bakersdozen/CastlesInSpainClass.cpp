/*
 * Describes Castles in Spain to BakersDozenGame as data; 13 x 4 cards use the whole pack, so the
 * Aces lie among the columns and the foundations start empty.
 */
#include "games/bakersdozen/CastlesInSpainClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(CastlesInSpainClass, "Castles in Spain")

CastlesInSpainClass::CastlesInSpainClass()
    : BakersDozenGame(QStringLiteral("Castles in Spain"), {.columnDeal = std::vector<int>(13, 4),
                                                           .build = rules::kDownAlternate,
                                                           .spacesFill = true,
                                                           .foundationColumn = 4.5}) {}
