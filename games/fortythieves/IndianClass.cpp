/*
 * Registers Indian; three cards a column with one down leaves two face up.
 */
#include "games/fortythieves/IndianClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(IndianClass, "Indian")

IndianClass::IndianClass()
    : FortyThievesGame(QStringLiteral("Indian"),
                       {.build = rules::kDownOtherSuit, .tableauFaceDownY = 0.12, .dealt = 3, .dealtFaceDown = 1}) {}
