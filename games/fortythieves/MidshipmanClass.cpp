/*
 * Registers Midshipman; with the default four cards a column, two of them face down, the nine
 * columns start with 36 cards, 18 of them showing.
 */
#include "games/fortythieves/MidshipmanClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(MidshipmanClass, "Midshipman")

MidshipmanClass::MidshipmanClass()
    : FortyThievesGame(QStringLiteral("Midshipman"), {.columns = 9,
                                                      .build = rules::kDownAlternate,
                                                      .tableauFaceDownY = 0.12,
                                                      .dealtFaceDown = 2}) {}
