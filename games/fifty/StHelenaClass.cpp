/*
 * Sets up a ring game that FiftyGame plays throughout, allowing two redeals of the tableau.
 */
#include "games/fifty/StHelenaClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(StHelenaClass, "St. Helena")

StHelenaClass::StHelenaClass()
    : FiftyGame(QStringLiteral("St. Helena"), BoundRing(KingsThenAces(), 2, kRedealTableauTwice)) {}

void StHelenaClass::SetStackPositions() { PlaceRing(8.5); }
