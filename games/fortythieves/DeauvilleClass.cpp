/*
 * Adds no rules of its own: FortyThievesGame plays the game from these options, with its defaults
 * for those left out.
 */
#include "games/fortythieves/DeauvilleClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(DeauvilleClass, "Deauville")

DeauvilleClass::DeauvilleClass()
    : FortyThievesGame(QStringLiteral("Deauville"), {.build = rules::kDownAlternate,
                                                     .tableauFaceDownY = 0.15,
                                                     .faceDownEnds = true,
                                                     .dealtFaceDown = 3}) {}
