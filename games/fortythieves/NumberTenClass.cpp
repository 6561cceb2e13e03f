/*
 * Registers Number Ten. Two of the default four cards a column start face down, and a press on an
 * end card still face down turns it up without an undo step.
 */
#include "games/fortythieves/NumberTenClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(NumberTenClass, "Number Ten")

NumberTenClass::NumberTenClass()
    : FortyThievesGame(QStringLiteral("Number Ten"), {.build = rules::kDownAlternate,
                                                      .tableauFaceDownY = 0.12,
                                                      .pressTurnsEndCard = true,
                                                      .liftsRuns = true,
                                                      .dealtFaceDown = 2}) {}
