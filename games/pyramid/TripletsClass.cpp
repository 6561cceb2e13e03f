#include "games/pyramid/TripletsClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(TripletsClass, "Triplets")

TripletsClass::TripletsClass() : RunsOfThreeGame(QStringLiteral("Triplets"), {3, 2, 2.2, 51}) {}
