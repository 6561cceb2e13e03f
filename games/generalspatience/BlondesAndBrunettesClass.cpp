/*
 * Runs GeneralsPatienceGame with ten reserve cards and leaves its other settings at their
 * defaults.
 */
#include "games/generalspatience/BlondesAndBrunettesClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BlondesAndBrunettesClass, "Blondes and Brunettes")

BlondesAndBrunettesClass::BlondesAndBrunettesClass()
    : GeneralsPatienceGame(QStringLiteral("Blondes and Brunettes"),
                           {.reserveDealt = 10}) {}
