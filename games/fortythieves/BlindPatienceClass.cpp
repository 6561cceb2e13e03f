#include "games/fortythieves/BlindPatienceClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BlindPatienceClass, "Blind Patience")

BlindPatienceClass::BlindPatienceClass()
    : FortyThievesGame(QStringLiteral("Blind Patience"), {.build = rules::kDownAlternate,
                                                          .buildNote = "Play any card on face-down cards.",
                                                          .tableauFaceDownY = 0.15,
                                                          .tableauAutoFlip = false,
                                                          .faceDownTakesAny = true,
                                                          .turnUpCounts = true,
                                                          .dealtFaceDown = 4}) {}
