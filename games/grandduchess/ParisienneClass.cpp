/*
 * Sets up Grand Duchess with its base cards dealt and the stock press counted last.
 */
#include "games/grandduchess/ParisienneClass.h"

#include "engine/GameFactory.h"

DECKLANE_REGISTER_GAME(ParisienneClass, "Parisienne")

ParisienneClass::ParisienneClass()
    : GrandDuchessGame(QStringLiteral("Parisienne"), {.dealsBaseCards = true, .countsDealLast = true}) {}
