/*
 * Keeps the shared defaults and changes only what a press lifts.
 */
#include "games/thirtysix/PasSeulClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(PasSeulClass, "Pas Seul")

PasSeulClass::PasSeulClass()
    : ThirtySixGame(QStringLiteral("Pas Seul"),
                    {.lift = Lift::FaceUp}) {}
