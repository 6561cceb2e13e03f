/*
 * Registers Triple Alliance and sets its deal of 104 cards; two are left over when 102 are
 * discarded.
 */
#include "games/pyramid/TripleAllianceClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(TripleAllianceClass, "Triple Alliance")

TripleAllianceClass::TripleAllianceClass()
    : RunsOfThreeGame(QStringLiteral("Triple Alliance"),
                      {.dealtToFirstSixteen = 6, .dealtToLastTwo = 4, .secondRow = 2.5, .winningDiscards = 102}) {}
