/*
 * Takes its whole setup from KingRowBesideQueens, choosing only what a lone starter accepts.
 */
#include "games/eightaway/SalicLawClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(SalicLawClass, "Salic Law")

SalicLawClass::SalicLawClass() : EightAwayGame(QStringLiteral("Salic Law"), KingRowBesideQueens(LoneStarter::TakesAny)) {}
