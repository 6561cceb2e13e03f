/*
 * Describes The Indefatigable to BakersDozenGame as data: 12 x 4 cards and the 4 Aces make 52. No
 * redeal limit is given, and the one-to-each flag chooses how the gathered cards go back to the
 * columns.
 */
#include "games/bakersdozen/TheIndefatigableClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(TheIndefatigableClass, "The Indefatigable")

TheIndefatigableClass::TheIndefatigableClass()
    : BakersDozenGame(QStringLiteral("The Indefatigable"), {.columnDeal = std::vector<int>(12, 4),
                                                            .build = rules::kUpOrDownInSuit,
                                                            .spacesFill = true,
                                                            .acesDealt = 4,
                                                            .foundationColumn = 4,
                                                            .redeals = true,
                                                            .redealsOneToEach = true}) {}
