/*
 * Runs BusyAcesGame on its default setup, under its own name.
 */
#include "games/busyaces/BusyAcesClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(BusyAcesClass, "Busy Aces")

BusyAcesClass::BusyAcesClass() : BusyAcesGame(QStringLiteral("Busy Aces"), {}) {}
