/*
 * Leaves all play to FortyThievesGame, steered by the options given to the constructor; an option
 * not named there, such as the column count, follows the base's default if that changes.
 */
#include "games/fortythieves/BlindPatienceClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BlindPatienceClass, "Blind Patience")

BlindPatienceClass::BlindPatienceClass()
    : FortyThievesGame(QStringLiteral("Blind Patience"), {.build = rules::kDownAlternate,
                                                          .tableauFaceDownY = 0.15,
                                                          .faceDownEnds = true,
                                                          .turnUpCounts = true,
                                                          .dealtFaceDown = 4}) {}
