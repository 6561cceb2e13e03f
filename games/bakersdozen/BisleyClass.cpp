/*
 * Sets up Bisley through the BakersDozenGame constructor alone, with no code of its own; four
 * columns of three and nine of four hold 48 cards, and the 4 Aces complete the pack of 52.
 */
#include "games/bakersdozen/BisleyClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BisleyClass, "Bisley")

BisleyClass::BisleyClass()
    : BakersDozenGame(QStringLiteral("Bisley"), {.columnDeal = {3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3},
                                                 .build = rules::kUpOrDownInSuit,
                                                 .acesDealt = 4,
                                                 .kingFoundations = 4,
                                                 .foundationColumn = 2,
                                                 .kingFoundationColumn = 7}) {}
