/*
 * Registers Triplets and sets its deal, 16 * 3 + 2 * 2 = 52 cards, of which 51 must be discarded.
 */
#include "games/pyramid/TripletsClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(TripletsClass, "Triplets")

TripletsClass::TripletsClass()
    : RunsOfThreeGame(QStringLiteral("Triplets"),
                      {.dealtToFirstSixteen = 3, .dealtToLastTwo = 2, .secondRow = 2.2, .winningDiscards = 51}) {}
